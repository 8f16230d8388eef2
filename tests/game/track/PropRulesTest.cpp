// What each track prop accepts, what it counts, and when it can react again.
#include <cmath>

#include "Scenes/GameScene.h"
#include "Scenes/TruckTemplate.h"
#include "Scripts/CarController.h"
#include "Scripts/Crate.h"
#include "Scripts/CrushCar.h"
#include "Scripts/Destructables.h"
#include "Scripts/GameController.h"
#include "Scripts/MazeBallCollect.h"
#include "Scripts/QuestController.h"
#include "Scripts/SpringIt.h"
#include "TrackFixture.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/store/SettingsStore.h"

using namespace platform;
using tracktest::TrackFixture;

class PropRules : public TrackFixture {
protected:
    game::QuestController* quest = nullptr;

    // The flat track with `props`, loaded as the test scene.
    void StartTrack(std::vector<game::LevelProp> props) {
        auto level = FlatTrack(std::move(props));
        StartWith([level](Scene&) { Instantiate(game::LevelTemplateFrom(level, "Level")); });
        quest = FirstNamed("Level")->GetComponent<game::QuestController>();
        ASSERT_NE(quest, nullptr);
    }
};

// ---- who a prop answers to, and what it counts ----

struct AcceptCase {
    const char* prop;
    int kind;          // Destructables: the placed type
    const char* part;  // name of what touches it
    const char* object;
    int game::QuestController::*counter;
    int counted;       // 1 when the prop takes the part
};

class PropAccepts : public PropRules, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(PropAccepts, CountsOnlyThePartsItTakes) {
    const AcceptCase& c = GetParam();
    StartTrack({Prop(c.prop, 10, c.kind)});
    ASSERT_EQ(CountNamed(c.object), 1);
    Part(c.part, {10, 4});
    game->RunSeconds(3.5);
    EXPECT_EQ(quest->*c.counter, c.counted);
    // Removable props are gone once spent, and only then.
    EXPECT_EQ(CountNamed(c.object), 1 - c.counted);
}

using QC = game::QuestController;
INSTANTIATE_TEST_SUITE_P(
    Table, PropAccepts,
    ::testing::Values(
        // Crates want the child's wheels: the body alone does not burst them.
        AcceptCase{"Crate", 0, "WheelBack", "Crate", &QC::CrateCounter, 1},
        AcceptCase{"Crate", 0, "WheelFront", "Crate", &QC::CrateCounter, 1},
        AcceptCase{"Crate", 0, "CarBody", "Crate", &QC::CrateCounter, 0},
        AcceptCase{"Crate", 0, "opWheelBack", "Crate", &QC::CrateCounter, 0},
        // Crackers and balloons go off for any part of the child's truck, never an opponent's.
        AcceptCase{"Cracker", 0, "CarBody", "Cracker", &QC::CrackerCounter, 1},
        AcceptCase{"Cracker", 0, "WheelFront", "Cracker", &QC::CrackerCounter, 1},
        AcceptCase{"Cracker", 0, "opCarBody", "Cracker", &QC::CrackerCounter, 0},
        AcceptCase{"BallonGame", 0, "CarBody", "Balloon", &QC::BalloonCounter, 1},
        AcceptCase{"BallonGame", 0, "WheelBack", "Balloon", &QC::BalloonCounter, 1},
        AcceptCase{"BallonGame", 0, "opWheelFront", "Balloon", &QC::BalloonCounter, 0},
        // A snowman needs the child's wheels.
        AcceptCase{"Destructables", 6, "WheelBack", "Destructable", &QC::SnowmanCounter, 1},
        AcceptCase{"Destructables", 6, "CarBody", "Destructable", &QC::SnowmanCounter, 0},
        AcceptCase{"Destructables", 6, "opWheelBack", "Destructable", &QC::SnowmanCounter, 0}));

// ---- scenery types ----

struct ScenicCase {
    int placed;
    int lookLo, lookHi;  // the type it turns into
    const char* part;
    int snowmen;
    bool smashed;
    bool toppled;  // rotation released
};

class Scenery : public PropRules, public ::testing::WithParamInterface<ScenicCase> {};

TEST_P(Scenery, OnlyTheSnowmanCountsAndTallOnesTopple) {
    const ScenicCase& c = GetParam();
    StartTrack({Prop("Destructables", 10, c.placed)});
    game->RunFrames(2);
    GameObject* o = FirstNamed("Destructable");
    ASSERT_NE(o, nullptr);
    auto* d = o->GetComponent<game::Destructables>();
    EXPECT_GE(d->DestructType, c.lookLo);
    EXPECT_LE(d->DestructType, c.lookHi);
    Handle<GameObject> h(o);
    Part(c.part, {10, 2.2f});  // lands on it after about 0.4 s
    game->RunSeconds(0.6);
    ASSERT_TRUE(h);
    EXPECT_EQ(!o->GetComponent<Rigidbody2D>()->freezeRotation(), c.toppled);
    game->RunSeconds(0.4);  // past the 0.5 s wait: smashed ones are out of the trucks' layer
    if (c.smashed) {
        ASSERT_TRUE(h);
        EXPECT_EQ(o->layer(), game::kSmashedPropLayer);
    }
    game->RunSeconds(1);
    EXPECT_EQ(quest->SnowmanCounter, c.snowmen);
    EXPECT_EQ(!h, c.smashed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Scenery,
    ::testing::Values(ScenicCase{6, 12, 12, "WheelBack", 1, true, true},
                      ScenicCase{4, 9, 10, "WheelBack", 0, true, false},
                      ScenicCase{5, 11, 11, "WheelFront", 0, true, false},
                      ScenicCase{7, 13, 13, "WheelBack", 0, true, true},
                      ScenicCase{8, 14, 14, "WheelFront", 0, true, true},
                      // Opponents knock the tall ones over without smashing them.
                      ScenicCase{7, 13, 13, "opWheelFront", 0, false, true},
                      ScenicCase{5, 11, 11, "opCarBody", 0, false, false}));

TEST(SceneryTypes, RandomPickLandsOnAFinalLook) {
    Random::InitState(7);
    for (int k = 0; k < 200; ++k) {
        int t = game::Destructables::RemapType(0);
        EXPECT_GE(t, 9);
        EXPECT_LE(t, 14);
    }
    for (int t : {1, 2, 3, 9, 12, 15, -1}) EXPECT_EQ(game::Destructables::RemapType(t), t);
}

// ---- springs ----

TEST_F(PropRules, SpringThrowsChildAndOpponentTogetherAndEachAgainAfterOneSecond) {
    StartTrack({Prop("SpringIt", 10)});
    GameObject& child = game::MakeTruck(Active(), nullptr, game::TruckOptions{0});
    GameObject& op = game::MakeTruck(Active(), nullptr, game::TruckOptions{1});
    child.transform().SetPosition({8.6f, 3, 0});  // front wheel over the spring
    op.transform().SetPosition({8.6f, 3, 0});
    child.WakeSubtree();
    op.WakeSubtree();
    auto* rbChild = child.GetComponent<Rigidbody2D>();
    auto* rbOp = op.GetComponent<Rigidbody2D>();
    float upChild = 0, upOp = 0;
    game->RunUntil([&] {
        upChild = std::max(upChild, rbChild->velocity().y);
        upOp = std::max(upOp, rbOp->velocity().y);
        return false;
    }, 0.8);
    EXPECT_GT(upChild, 4.f);
    EXPECT_GT(upOp, 4.f);

    // Each truck is thrown once per second, whichever wheel comes in.
    auto* spring = FirstNamed("Spring")->GetComponent<game::SpringIt>();
    game->RunSeconds(3);
    child.transform().SetPosition({60, 2.5f, 0});
    game->RunSeconds(2);
    auto* back = child.transform().Find(game::TruckWheelName(0, false))->gameObject().GetComponent<Collider2D>();
    auto* front = child.transform().Find(game::TruckWheelName(0, true))->gameObject().GetComponent<Collider2D>();
    ASSERT_TRUE(spring->AllowJump[0]);
    auto kick = [&](Collider2D* wheel) {
        float before = rbChild->velocity().y;
        spring->OnTriggerEnter2D(*wheel);
        game->RunFrames(2);
        return rbChild->velocity().y - before;
    };
    EXPECT_GT(kick(back), 4.f);
    EXPECT_FALSE(spring->AllowJump[0]);
    EXPECT_TRUE(spring->AllowJump[1]);
    game->RunSeconds(0.5);
    EXPECT_LT(kick(front), 1.f);  // within the second: not thrown
    game->RunSeconds(0.55);
    EXPECT_TRUE(spring->AllowJump[0]);
    EXPECT_GT(kick(front), 4.f);
}

// ---- puddles ----

TEST_F(PropRules, TwoSplashesWithinOneAndAHalfSecondsMakeOne) {
    StartTrack({Prop("WaterSplash", 10)});
    // Each wheel lands on the puddle about 0.55 s after it is dropped, then is taken away.
    auto wheel = [&](const char* name, double seconds) {
        GameObject& w = Part(name, {10, 2});
        game->RunSeconds(seconds);
        Destroy(&w);
    };
    wheel("WheelBack", 1.0);  // only the front wheel splashes
    EXPECT_EQ(CountNamed("Splash"), 0);
    wheel("WheelFront", 0.8);
    EXPECT_EQ(CountNamed("Splash"), 1);
    wheel("WheelFront", 0.8);            // lands 0.8 s after the first
    EXPECT_EQ(CountNamed("Splash"), 1);  // still the first one's drops
    game->RunSeconds(1.0);
    EXPECT_EQ(CountNamed("Splash"), 0);  // they faded and went; the second made none
    wheel("WheelFront", 0.8);
    EXPECT_EQ(CountNamed("Splash"), 1);
}

// ---- maze ball ----

TEST_F(PropRules, KeptMazeBallIsCountedOnTheQuestCounterAndSaved) {
    // The ball stays in one race of three: try seeds until one keeps it.
    bool kept = false;
    for (uint32_t seed = 1; seed < 40 && !kept; ++seed) {
        Random::InitState(seed);
        StartTrack({Prop("MazeBallCollect", 10)});
        game->RunFrames(2);
        kept = CountNamed("MazeBall") == 1;
    }
    ASSERT_TRUE(kept);
    int before = quest->MazeBalls;
    Part("opCarBody", {10, 4});
    game->RunSeconds(1.5);
    EXPECT_EQ(quest->MazeBalls, before);
    EXPECT_FALSE(quest->SaveMazeBalls);
    Part("CarBody", {10, 4});
    game->RunSeconds(2.5);
    EXPECT_EQ(quest->MazeBalls, before + 1);
    EXPECT_TRUE(quest->SaveMazeBalls);
    EXPECT_EQ(CountNamed("MazeBall"), 0);
    quest->SaveQuests();
    EXPECT_EQ(game->Store().GetInt("MazeBalls", 0), before + 1);
}

TEST_F(PropRules, MazeBallWithoutCounterTakesItsParents) {
    GameObject* ball = nullptr;
    for (uint32_t seed = 1; seed < 40 && !ball; ++seed) {
        Random::InitState(seed);
        StartWith([](Scene& s) {
            GameObject& level = s.CreateObject("Level");
            level.AddComponent<game::QuestController>();
            GameObject& b = s.CreateObject("MazeBall", &level);
            b.AddComponent<CircleCollider2D>(0.5f).SetTrigger(true);
            b.AddComponent<game::MazeBallCollect>();
        });
        game->RunFrames(2);
        ball = FirstNamed("MazeBall");
    }
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->GetComponent<game::MazeBallCollect>()->questController,
              FirstNamed("Level")->GetComponent<game::QuestController>());
}

// ---- the parked car, in the real race ----

TEST(CrushCarInRace, PaysTenStarsOnceAndShakesOnceHoweverOftenDrivenOver) {
    platform::testing::Harness race;
    game::RegisterGameScene();  // whether or not the scene list has it yet
    race.Store().SetInt("EventCar", -1);
    race.Store().SetInt("LevelID", 0);
    race.Store().SetInt("VibeOn", 1);
    race.Start("Game");
    race.RunSeconds(0.5);
    ASSERT_EQ(race.Scene(), "Game");
    GameObject* car = race.Find("ParkedCar");
    ASSERT_NE(car, nullptr);
    auto* gc = GameObject::FindWithTag("GameController")->GetComponent<game::GameController>();
    ASSERT_NE(gc, nullptr);
    auto* quest = GameObject::Find("Level01")->GetComponent<game::QuestController>();
    int stars = gc->Stars;
    int shakes = Vibration::Count();
    Vec3 at = car->transform().position();
    for (int k = 0; k < 3; ++k) {
        GameObject& w = SceneManager::ActiveScene().CreateObject("WheelBack");
        w.transform().SetPosition({at.x - 0.5f + 0.5f * k, at.y + 3, 0});
        w.AddComponent<Rigidbody2D>().SetMass(3);
        w.AddComponent<CircleCollider2D>(0.5f);
        race.RunSeconds(1.5);
    }
    EXPECT_EQ(gc->Stars - stars, 10);
    EXPECT_EQ(Vibration::Count() - shakes, 1);
    EXPECT_EQ(quest->CrushCounter, 1);
    EXPECT_EQ(quest->StarCounter, 0);
    EXPECT_FALSE(car->GetComponent<game::CrushCar>()->isAvailable);
}
