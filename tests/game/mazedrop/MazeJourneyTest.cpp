// The maze drop and the balloon mini-game in the whole game, driven by the automation script as a
// child would play: a race that picks up a maze ball leads through the bonus round to a drop that
// pays its slot's stars; the hub's two games play to their end buttons; and every screen fits the
// three phone shapes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "Mazedrop/Scripts/MazeBall.h"
#include "Mazedrop/Scripts/MazeDrag.h"
#include "Mazedrop/Scripts/MazeDrop.h"
#include "Scenes/MazeBoard.h"
#include "Scenes/SceneList.h"
#include "Scripts/BalloonPop.h"
#include "Scripts/BalloonPopMini.h"
#include "platform/ads/DesktopAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/testing/LayoutCheck.h"
#include "platform/testing/ScriptRunner.h"
#include "platform/testing/UiProbe.h"
#include "platform/ui/Image.h"

using namespace platform;
using platform::testing::Harness;
using platform::testing::HarnessOptions;
using platform::testing::ScriptRunner;
using ::testing::IsEmpty;

namespace {

void RegisterScenes() {
    game::RegisterAllScenes();
    for (const char* name : {"SelectTruck", "Menu", "Event", "PrizeClaw"})
        if (!SceneManager::HasScene(name)) SceneManager::Register(name, [](Scene&) {});
}

// The advert counters and the scene registrar are static and outlive a Harness. Resetting them on
// both sides lets a test count adverts from zero and leaves nothing behind for other suites.
struct MazeJourneyTest : ::testing::Test {
    void SetUp() override {
        ads::Reset();
        GameRuntime::SetSceneRegistrar(RegisterScenes);
    }
    void TearDown() override {
        GameRuntime::SetSceneRegistrar(nullptr);
        ads::Reset();
    }
};

// Feeds the script to the runner line by line and returns its status, where 0 is success. Error
// output fails the test without ending it, so the caller still gets the status and the printed
// text.
int RunScript(Harness& game, const std::string& script, std::string* out = nullptr) {
    std::ostringstream o, e;
    std::istringstream in(script);
    const int status = ScriptRunner(game, o, e).Run(in);
    if (out) *out = o.str();
    EXPECT_EQ(e.str(), "");
    return status;
}

// True only when the object exists, can be tapped and has its screen point strictly inside the
// screen. A button that is active but still outside the edge does not count yet.
bool OnScreen(Harness& game, const char* name) {
    GameObject* g = game.Find(name);
    if (!g || !platform::testing::IsInteractable(*g)) return false;
    auto p = platform::testing::ScreenPointOf(*g);
    return p && p->x > 0 && p->y > 0 && p->x < Screen::width() && p->y < Screen::height();
}

template <class T>
T& Controller(Harness& game, const char* name) {
    return *game.Get(name).GetComponent<T>();
}

// Splits the floor from kLeft to kLaneInner into five equal slots. With slots 100 wide, an x 260
// past kLeft gives 2.6, cut to index 2, worth 50. x must stay below kLaneInner, where the index
// would be 5, past the table.
int SlotValue(float x) {
    using namespace game::maze_board;
    constexpr int kValues[5] = {10, 25, 50, 25, 10};
    return kValues[static_cast<int>((x - kLeft) / ((kLaneInner - kLeft) / 5))];
}

// A maze ball lies on the track in one race of three. The first of a fixed list of seeds whose race
// the truck picks it up in, on level 1 with the gas held to the finish; null when none does.
std::unique_ptr<Harness> RaceThatPicksUpAMazeBall() {
    // Only a race that ends without the ball moves on to the next seed. A failed script, or a race
    // that has not reached Balloon within 150 s, ends the search with null.
    for (uint32_t seed : {2u, 9u, 1u, 3u, 4u, 5u, 6u, 7u, 8u, 10u, 11u, 12u}) {
        auto game = std::make_unique<Harness>(HarnessOptions{.seed = seed});
        game->Start("Init");
        if (RunScript(*game, "wait 3.2\nset LevelID int 0\n") != 0) return nullptr;
        // Init may have drawn random numbers since the seed was set, so the generator is put back
        // before the race is built.
        Random::InitState(seed);  // the race as a fresh launch with this seed starts it
        game->Start("Game");
        if (RunScript(*game, "press Gas\n") != 0) return nullptr;
        if (!game->RunUntil([&] { return game->Scene() == "Balloon"; }, 150)) return nullptr;
        // The default of -1 keeps a key that was never written apart from a real count of 0.
        if (game->Store().GetInt("MazeBalls", -1) == 1) return game;
    }
    return nullptr;
}

TEST_F(MazeJourneyTest, ARaceWithAMazeBallLeadsThroughTheBonusRoundToADropThatPays) {
    std::unique_ptr<Harness> run = RaceThatPicksUpAMazeBall();
    ASSERT_NE(run, nullptr) << "no race picked up its maze ball";
    Harness& game = *run;
    // Read on arrival in the bonus round. The drop must start from this same total, and the prize
    // is measured against it.
    const int stars = game.Store().GetInt("Stars", -1);

    ASSERT_TRUE(game.RunUntil([&] { return OnScreen(game, "MazeDrop"); }, 40));
    game.RunSeconds(1);
    // The bonus round's advert on the way out closes after its 3 s.
    ASSERT_EQ(RunScript(game, "tap MazeDrop\nwait 3.5\nexpect-scene MazeDrop\n"), 0);
    // Taken after the bonus round's own advert, so a later difference can come only from the maze
    // drop or the way home.
    const int adverts = ads::GetStats().interstitialShows;
    // The controller belongs to the loaded scene, so this reference is used only until the script
    // below goes Home.
    auto& drop = Controller<game::MazeDrop>(game, "MazeDrop");
    EXPECT_EQ(drop.Stars, stars);
    // Press, drag and release are one finger: the knob is moved by 70 along y in 0.4 s, and
    // letting go launches the ball.
    ASSERT_EQ(RunScript(game, "press Knob\ndrag Knob 0 -70 0.4\nrelease Knob\n"), 0);
    ASSERT_TRUE(game.RunUntil([&] { return drop.mazeBall->landed(); }, 20));
    // The expected prize comes from where the ball really lies, not from the game's own sum. A
    // ball in the middle slot with a finalScore of 3 makes 50 * 3 = 150.
    const int prize = SlotValue(drop._Ball->position().x) * drop.finalScore;
    // The ball is already taken from the store by the time it lands, before the end buttons
    // appear.
    EXPECT_EQ(game.Store().GetInt("MazeBalls", -1), 0);
    // The stars are read only once Home can be tapped, since the payment may come some time after
    // the landing.
    ASSERT_TRUE(game.RunUntil([&] { return OnScreen(game, "Home"); }, 12));
    EXPECT_EQ(game.Store().GetInt("Stars", -1), stars + prize);
    std::string out;
    // Each shown command prints hidden or shown, and the last line of the output is the scene the
    // script ended in.
    ASSERT_EQ(
        RunScript(game, "shown PlayAgain\nshown PlayAfterAd\ntap Home\nwait 1\nexpect-scene Menu\n", &out),
        0);
    EXPECT_EQ(out, "hidden\nshown\nMenu\n") << "no ball left: the advert offers the next drop";
    EXPECT_EQ(ads::GetStats().interstitialShows, adverts) << "the maze drop shows none";
}

TEST_F(MazeJourneyTest, TheHubsBalloonGamePlaysToItsEndButtons) {
    Harness game({.seed = 3});
    game.Start("Init");
    ASSERT_EQ(RunScript(game, "wait 3.2\n"), 0);
    game.Start("Mini");
    ASSERT_EQ(RunScript(game, "wait 0.5\ntap MiniBalloon\n"), 0);
    ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == "MiniBalloon"; }, 3));
    // The scene gets two frames before its controller is looked up and its balloons are read.
    game.RunFrames(2);
    auto& mini = Controller<game::BalloonPopMini>(game, "BalloonPopMini");
    // A few pops along the way, as a finger can reach them.
    for (int t = 0; t < 60 * 40 && !mini.FinishBallon; ++t) {
        for (int i = 0; i < game::BalloonPopMini::kBalloons; ++i) {
            // A false flag means there is nothing left to tap under this index.
            if (!mini.BalloonAvailable[i]) continue;
            const std::string name = "Balloon" + std::to_string(i);
            GameObject* b = game.Find(name);
            auto p = b ? platform::testing::ScreenPointOf(*b) : std::nullopt;
            // Taps only balloons well inside the screen. At 1920 by 1080 that is x between 250 and
            // 1820 and y between 300 and 980, clear of the edges.
            if (p && p->y > 300 && p->y < Screen::height() - 100 && p->x > 250 &&
                p->x < Screen::width() - 100)
                game.Tap(name);
        }
        game.RunFrames(1);
    }
    // The loop also stops after 2400 frames, 40 s at 60 a second, so this tells a finished game
    // from one that ran out of time.
    ASSERT_TRUE(mini.FinishBallon);
    // At least one tap must have reached a balloon, or the run would show only that the game ends
    // by itself.
    EXPECT_GT(std::count(mini.BalloonAvailable.begin(), mini.BalloonAvailable.end(), false), 0);
    ASSERT_TRUE(game.RunUntil([&] { return OnScreen(game, "PlayAgain") && OnScreen(game, "Leave"); }, 2));
    // Playing again passes through LoadGame: that scene is up after 0.5 s and the game is back 1.5
    // s later.
    ASSERT_EQ(RunScript(game,
                        "shown Back\ntap PlayAgain\nwait 0.5\nexpect-scene LoadGame\nwait 1.5\nexpect-scene "
                        "MiniBalloon\n"),
              0);
    EXPECT_EQ(ads::GetStats().interstitialShows, 0) << "playing again shows no advert";
}

TEST_F(MazeJourneyTest, TheHubsMazeDropPlaysToItsEndButtons) {
    Harness game({.seed = 4});
    game.Start("Init");
    // 77 is an arbitrary total that must come through both rounds unchanged.
    ASSERT_EQ(RunScript(game, "wait 3.2\nset Stars int 77\n"), 0);
    game.Start("Mini");
    ASSERT_EQ(RunScript(game, "wait 0.5\ntap MiniMaze\n"), 0);
    ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == "MiniMaze"; }, 3));
    game.RunFrames(2);
    // Taken once and used in both rounds, which works because PlayAgain starts the next drop in
    // the same scene. If it loaded the scene anew, the reference would dangle.
    auto& drop = Controller<game::MazeDrop>(game, "MazeDrop");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(RunScript(game, "press Knob\ndrag Knob 0 -100 0.3\nrelease Knob\n"), 0);
        ASSERT_TRUE(game.RunUntil([&] { return OnScreen(game, "PlayAgain") && OnScreen(game, "Home"); }, 30));
        EXPECT_NE(drop.mainImg->sprite, nullptr);
        ASSERT_EQ(RunScript(game, "tap PlayAgain\n"), 0);
    }
    EXPECT_EQ(game.Store().GetInt("Stars", -1), 77) << "the hub's drop is free and pays nothing";
    // The second PlayAgain has just made the drop ready again, so the back key is tried before a
    // launch and must lead to the hub.
    ASSERT_EQ(RunScript(game, "back\nwait 0.5\nexpect-scene Mini\n"), 0);
}

TEST_F(MazeJourneyTest, TheScreensFitEveryPhoneShape) {
    using platform::testing::LayoutCheck;
    using platform::testing::LayoutFaults;
    for (const auto& shape : platform::testing::kScreenShapes) {
        SCOPED_TRACE(shape.name);
        for (const char* scene : {"MazeDrop", "MiniMaze"}) {
            // The screen size has to be in the options before the Harness is made, so every shape
            // and scene gets its own.
            HarnessOptions o;
            o.screenWidth = shape.width;
            o.screenHeight = shape.height;
            Harness game(o);
            game.Start(scene);
            game.RunSeconds(0.5);
            const LayoutCheck maze{{"Knob", "StarPlate", "BallsPlate", "MeterBack", "Multiplier"}, {}};
            EXPECT_THAT(LayoutFaults(maze), IsEmpty()) << scene << ", ready";
            auto& drop = Controller<game::MazeDrop>(game, "MazeDrop");
            // Launches through the controller instead of the knob, so the finished layout does not
            // depend on how a drag behaves on this shape.
            drop.ShootBall(30);
            ASSERT_TRUE(game.RunUntil([&] { return drop.FinishContainer->activeSelf(); }, 30)) << scene;
            EXPECT_THAT(LayoutFaults(), IsEmpty()) << scene << ", finished";
        }
        HarnessOptions o;
        o.screenWidth = shape.width;
        o.screenHeight = shape.height;
        Harness game(o);
        game.Start("MiniBalloon");
        game.RunSeconds(1);
        EXPECT_THAT(LayoutFaults({{}, {"Balloon*"}}), IsEmpty()) << "balloons rising";
        // Nobody taps here: the game has to reach its end without a single pop, within 40 s. The
        // controller is looked up afresh at each check.
        ASSERT_TRUE(game.RunUntil(
            [&] { return Controller<game::BalloonPopMini>(game, "BalloonPopMini").FinishBallon; }, 40));
        game.RunSeconds(1);
        EXPECT_THAT(LayoutFaults({{}, {"Balloon*"}}), IsEmpty()) << "the end";
    }
}

}  // namespace
