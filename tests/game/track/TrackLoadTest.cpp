// Every track template builds a whole track, and its ground holds what falls on it.
#include <set>

#include "Scripts/FinishLine.h"
#include "Scripts/MazeBallCollect.h"
#include "Scripts/QuestController.h"
#include "Scripts/StarCollect.h"
#include "Scripts/StarCounter.h"
#include "TrackFixture.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;
using tracktest::TrackFixture;

// Instantiates every level template in an otherwise empty scene, one after the other, and destroys
// it again before the next is built. The first test reads the built object tree and checks that
// the controller, counter, finish, stars and ground are there and point at each other. The second
// rains balls along the length of the track and compares where they end up with the height the
// level data gives. Both look tracks up by the same index, so a template and its level data must
// stay in the same order.
class TrackLoad : public TrackFixture {};

TEST_F(TrackLoad, EveryTemplateBuildsItsWholeTrack) {
    StartWith([](Scene&) {});
    for (int i = 0; i < game::LevelTemplateCount(); ++i) {
        SCOPED_TRACE("track " + std::to_string(i + 1));
        // The error count checked at the end must cover this track alone, so earlier lines go
        // first.
        Log::Clear();
        GameObject& root = Instantiate(game::LevelTemplate(i));
        EXPECT_NE(root.GetComponent<game::QuestController>(), nullptr);
        auto* counter = root.GetComponentInChildren<game::StarCounter>();
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->questController, root.GetComponent<game::QuestController>());

        Transform* start = root.transform().Find("StartLine");
        ASSERT_NE(start, nullptr);
        EXPECT_NE(start->gameObject().GetComponent<SpriteRenderer>(), nullptr);
        EXPECT_NEAR(start->position().x, 0, 8);

        auto* finish = root.GetComponentInChildren<game::FinishLine>();
        ASSERT_NE(finish, nullptr);
        EXPECT_FLOAT_EQ(finish->transform().position().x, 900);
        EXPECT_EQ(finish->Animals.size(), 10u);
        EXPECT_NE(finish->Animal, nullptr);
        EXPECT_NE(finish->FlagTransform, nullptr);

        auto stars = root.GetComponentsInChildren<game::StarCollect>();
        EXPECT_EQ(stars.size(), game::LevelTrack(i).stars.size());
        for (auto* s : stars) {
            EXPECT_EQ(s->starCounter, counter);
            auto* c = s->gameObject().GetComponent<Collider2D>();
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(c->isTrigger());
        }
        auto* ground = root.GetComponentInChildren<EdgeCollider2D>();
        ASSERT_NE(ground, nullptr);
        EXPECT_TRUE(ground->oneSided());
        EXPECT_EQ(Log::ErrorCount(), 0);
        // The frame after Destroy lets the removal take effect, so two tracks never lie over each
        // other.
        Destroy(&root);
        game->RunFrames(1);
    }
}

TEST_F(TrackLoad, BodiesDroppedOnEveryTrackStayOnTop) {
    StartWith([](Scene&) {});
    for (int i = 0; i < game::LevelTemplateCount(); ++i) {
        SCOPED_TRACE("track " + std::to_string(i + 1));
        GameObject& root = Instantiate(game::LevelTemplate(i));
        const game::LevelData& level = game::LevelTrack(i);
        std::vector<GameObject*> balls;
        std::vector<float> xs;
        // This gives 26 balls, at -20, 17.5, 55 and so on up to 917.5; the next, at 955, would
        // pass the limit.
        for (float x = -20; x < 950; x += 37.5f) {
            xs.push_back(x);
            balls.push_back(&Part("Drop", {x, level.GroundY(x) + 4}, 0.4f));
        }
        game->RunSeconds(3);
        for (size_t k = 0; k < balls.size(); ++k) {
            float y = balls[k]->transform().position().y;
            float x = balls[k]->transform().position().x;
            // The ground height is taken at the ball's present x, because a ball may have rolled
            // down a slope since it was dropped at xs[k].
            EXPECT_GT(y, level.GroundY(x) - 0.1f) << "fell through near x " << xs[k];
            EXPECT_LT(y, level.GroundY(x) + 6) << "did not land near x " << xs[k];
        }
        for (GameObject* b : balls) Destroy(b);
        Destroy(&root);
        game->RunFrames(1);
    }
}
