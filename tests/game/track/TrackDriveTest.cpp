// A child who only holds gas reaches the finish on every track.
#include "Scenes/TruckTemplate.h"
#include "Scripts/CarController.h"
#include "TrackFixture.h"
#include "platform/time/Time.h"

using namespace platform;
using tracktest::TrackFixture;

class TrackDrive : public TrackFixture {};

TEST_F(TrackDrive, HoldingGasReachesTheFinishWithin150Seconds) {
    // One empty scene serves all tracks; the loop builds each track and its truck, then removes
    // both before the next.
    StartWith([](Scene&) {});
    for (int i = 0; i < game::LevelTemplateCount(); ++i) {
        SCOPED_TRACE("track " + std::to_string(i + 1));
        GameObject& root = Instantiate(game::LevelTemplate(i));
        const game::LevelData& level = game::LevelTrack(i);
        game::TruckOptions options;
        options.CarID = 0;
        GameObject& truck = Instantiate(game::TruckTemplate(options), Vec3{-6, level.GroundY(-6) + 2.5f, 0});
        auto* car = truck.GetComponent<game::CarController>();
        ASSERT_NE(car, nullptr);
        game->RunSeconds(1);  // settle on the ground
        car->GiveGas = 1;
        // Taken after the settling second, so the recorded time counts only driving under gas.
        double started = Time::timeAsDouble();
        float furthest = -100;
        // The condition also records progress for the failure message, updating furthest before it
        // tests x. The 900 is the finish x that the track data test holds every file to.
        bool finished = game->RunUntil([&] {
            furthest = std::max(furthest, truck.transform().position().x);
            return truck.transform().position().x > 900;
        }, 150);
        EXPECT_TRUE(finished) << "stuck; got as far as x " << furthest;
        if (finished) RecordProperty("track" + std::to_string(i + 1) + "_seconds",
                                     std::to_string(Time::timeAsDouble() - started));
        Destroy(&truck);
        Destroy(&root);
        // A frame passes before the next track is built over the same stretch of x.
        game->RunFrames(1);
    }
}
