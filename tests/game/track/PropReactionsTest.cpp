// How each track prop reacts once a truck part touches it: its sound, its animation, its quest
// count and when it leaves; the looks drawn when the race starts; the draws behind a burst.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Crate.h"
#include "Scripts/CrushCar.h"
#include "Scripts/Destructables.h"
#include "Scripts/FinishLine.h"
#include "Scripts/GameBallon.h"
#include "Scripts/QuestController.h"
#include "Scripts/RunSplash.h"
#include "Scripts/ShippingContainer.h"
#include "Scripts/ufo.h"
#include "TrackFixture.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/random/Random.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;
using tracktest::TrackFixture;

namespace {

// A second of tone, so "plays its sound" can be seen without the game's sound files.
const AudioClip* Beep() {
    static std::unique_ptr<AudioClip> clip = [] {
        std::vector<float> s(22050);
        for (size_t i = 0; i < s.size(); ++i) s[i] = 0.3f * std::sin(static_cast<float>(i) * 0.06f);
        return AudioClip::FromSamples("test/beep", s, 1, 22050);
    }();
    return clip.get();
}

class PropTouch : public TrackFixture {
protected:
    game::QuestController* quest = nullptr;

    void StartTrack(std::vector<game::LevelProp> props) {
        auto level = FlatTrack(std::move(props));
        StartWith([level](Scene&) { Instantiate(game::LevelTemplateFrom(level, "Level")); });
        quest = FirstNamed("Level")->GetComponent<game::QuestController>();
        ASSERT_NE(quest, nullptr);
    }

    // A truck part of that name, out of everyone's way; only its name matters to a prop.
    static GameObject& Stand(const std::string& name) {
        GameObject& o = Active().CreateObject(name);
        o.transform().SetPosition({500, 60, 0});
        o.AddComponent<CircleCollider2D>(0.5f);
        return o;
    }

    // Delivers the begin of a contact to every behaviour of the prop, as the physics does.
    static void Touch(GameObject& prop, GameObject& part, bool trigger) {
        auto* col = part.GetComponent<Collider2D>();
        for (auto& c : prop.components()) {
            if (trigger) {
                c->OnTriggerEnter2D(*col);
            } else {
                Collision2D hit;
                hit.collider = col;
                hit.gameObject = &part;
                hit.transform = &part.transform();
                c->OnCollisionEnter2D(hit);
            }
        }
    }
};

// ---- the removable and spent props ----

struct ReactCase {
    const char* prop;
    int kind;
    bool bird;
    const char* object;
    bool trigger;
    const char* part;      // a part the prop takes
    const char* opponent;  // one it ignores
    const char* state;     // played when it reacts ("" none); "#" stands for the drawn UFOType
    float reactAfter;      // seconds from the touch to the sound and the state
    float goneAfter;       // seconds from the touch to its removal; < 0: it stays
    int game::QuestController::*counter;  // null: counts no quest kind
    bool mazeBall = false;                 // adds a maze ball instead
};

void PrintTo(const ReactCase& c, std::ostream* os) { *os << c.object << " touched by " << c.part; }

class PropReacts : public PropTouch, public ::testing::WithParamInterface<ReactCase> {};

TEST_P(PropReacts, SoundStateQuestAndRemovalFollowTheTouch) {
    const ReactCase& c = GetParam();
    game::LevelProp p = Prop(c.prop, 10, c.kind);
    p.bird = c.bird;
    GameObject* o = nullptr;
    for (uint32_t seed = 1; seed < 40 && !o; ++seed) {  // a maze ball stays in one race of three
        Random::InitState(seed);
        StartTrack({p});
        game->RunFrames(2);
        o = FirstNamed(c.object);
    }
    ASSERT_NE(o, nullptr);
    Handle<GameObject> alive(o);
    auto* sound = o->GetComponent<AudioSource>();
    if (sound) sound->SetClip(Beep());
    auto* anim = o->GetComponent<Animator>();
    std::string want = c.state;
    if (auto pos = want.find('#'); pos != std::string::npos)
        want.replace(pos, 1, std::to_string(o->GetComponent<game::ufo>()->UFOType));
    const std::string idle = anim ? anim->currentState() : "";
    auto counted = [&] {
        if (c.mazeBall) return quest->MazeBalls;
        if (c.counter) return quest->*c.counter;
        return quest->RaceWins + quest->StarCounter + quest->CrushCounter + quest->CrackerCounter +
               quest->SnowmanCounter + quest->CrateCounter + quest->BalloonCounter;
    };
    const int before = counted();
    const int step = c.counter || c.mazeBall ? 1 : 0;

    Touch(*o, Stand(c.opponent), c.trigger);
    game->RunSeconds(c.reactAfter + 0.1);
    EXPECT_EQ(counted(), before) << "an opponent's " << c.opponent;
    if (sound) { EXPECT_FALSE(sound->isPlaying()); }
    if (anim) { EXPECT_EQ(anim->currentState(), idle); }

    GameObject& part = Stand(c.part);
    Touch(*o, part, c.trigger);
    EXPECT_EQ(counted(), before + step);  // counted at the touch
    if (c.reactAfter > 0) {
        game->RunSeconds(c.reactAfter - 0.1);
        if (sound) { EXPECT_FALSE(sound->isPlaying()); }
        if (anim) { EXPECT_EQ(anim->currentState(), idle); }
        game->RunSeconds(0.2);
    } else {
        game->RunFrames(1);
    }
    ASSERT_TRUE(alive);
    if (sound) { EXPECT_TRUE(sound->isPlaying()); }
    if (anim && !want.empty()) { EXPECT_EQ(anim->currentState(), want); }

    Touch(*o, part, c.trigger);  // spent: a second touch counts nothing
    if (c.goneAfter < 0) {
        game->RunSeconds(3);
        EXPECT_TRUE(alive);
    } else {
        game->RunSeconds(c.goneAfter - 0.1 - (c.reactAfter > 0 ? c.reactAfter + 0.1 : 1 / 60.0));
        EXPECT_TRUE(alive);
        game->RunSeconds(0.2);
        EXPECT_FALSE(alive);
    }
    EXPECT_EQ(counted(), before + step);
}

using QC = game::QuestController;
INSTANTIATE_TEST_SUITE_P(
    Table, PropReacts,
    ::testing::Values(
        ReactCase{"Crate", 0, false, "Crate", false, "WheelFront", "opWheelFront", "", 0.5f, 2.5f, &QC::CrateCounter},
        ReactCase{"Cracker", 0, false, "Cracker", true, "CarBody", "opCarBody", "CrackerOn", 0, 2.0f,
                  &QC::CrackerCounter},
        ReactCase{"Destructables", 6, false, "Destructable", false, "WheelBack", "opWheelBack", "DestructPoof", 0.5f,
                  1.0f, &QC::SnowmanCounter},
        ReactCase{"BallonGame", 0, false, "Balloon", true, "WheelFront", "opCarBody", "BalloonPop", 0, 1.0f,
                  &QC::BalloonCounter},
        ReactCase{"MazeBallCollect", 0, false, "MazeBall", true, "CarBody", "opWheelBack", "MazeBallOff", 0, 1.0f,
                  nullptr, true},
        ReactCase{"ufo", 0, true, "Bird", true, "WheelBack", "opCarBody", "Bird#Fly", 0, -1, nullptr},
        ReactCase{"ufo", 0, false, "Saucer", true, "CarBody", "opWheelFront", "ufo#fly", 0, -1, nullptr}));

// ---- looks drawn when the race starts: each draw covers its whole range and no more ----

int FlyerType(GameObject& o) {
    auto* u = o.GetComponent<game::ufo>();
    std::string idle = (u->isBird ? "Bird" : "ufo") + std::to_string(u->UFOType);
    return o.GetComponent<Animator>()->currentState() == idle ? u->UFOType : -1;
}
int SceneryLook(GameObject& o) {
    auto* d = o.GetComponent<game::Destructables>();
    return o.GetComponent<Animator>()->currentState() == "Destruct" + std::to_string(d->DestructType) ? d->DestructType
                                                                                                      : -1;
}
int BalloonColour(GameObject& o) {
    auto* b = o.GetComponent<game::BallonGame>();
    for (int k = 1; k <= 7; ++k) {
        Color want = game::BallonGame::Tint(k), got = b->spriteRenderer->color;
        if (std::fabs(want.r - got.r) + std::fabs(want.g - got.g) + std::fabs(want.b - got.b) < 1e-4f && got.a == 1)
            return k;
    }
    return -1;
}
int ParkedCarLook(GameObject& o) {
    auto* c = o.GetComponent<game::CrushCar>();
    return c->spriteRenderer->sprite == c->CrushedCar.at(static_cast<size_t>(c->RndCrush)) ? c->RndCrush : -1;
}
int ContainerLook(GameObject& o) {
    auto* c = o.GetComponent<game::ShippingContainer>();
    for (size_t k = 0; k < c->containerSprite.size(); ++k)
        if (c->spriteRenderer->sprite == c->containerSprite[k]) return static_cast<int>(k);
    return -1;
}

struct DrawCase {
    const char* prop;
    int kind;
    bool bird;
    const char* object;
    int (*look)(GameObject&);
    std::set<int> range;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.object << " placed as " << c.kind; }

class StartDraws : public PropTouch, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(StartDraws, EveryLookOfTheRangeAndNothingElse) {
    const DrawCase& c = GetParam();
    std::vector<game::LevelProp> props;
    for (int i = 0; i < 80; ++i) {
        game::LevelProp p = Prop(c.prop, 10 + 8.f * i, c.kind);
        p.bird = c.bird;
        props.push_back(p);
    }
    StartTrack(props);
    game->RunFrames(2);
    std::set<int> seen;
    for (auto& o : Active().objects())
        if (o->name() == c.object) seen.insert(c.look(*o));
    EXPECT_EQ(seen, c.range);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartDraws,
    ::testing::Values(DrawCase{"ufo", 0, true, "Bird", FlyerType, {1, 2}},
                      DrawCase{"ufo", 0, false, "Saucer", FlyerType, {1, 2, 3}},
                      DrawCase{"Destructables", 0, false, "Destructable", SceneryLook, {9, 10, 11, 12, 13, 14}},
                      DrawCase{"Destructables", 4, false, "Destructable", SceneryLook, {9, 10}},
                      DrawCase{"BallonGame", 0, false, "Balloon", BalloonColour, {1, 2, 3, 4, 5, 6, 7}},
                      DrawCase{"CrushCar", 0, false, "ParkedCar", ParkedCarLook, {0, 1, 2, 3}},
                      DrawCase{"ShippingContainer", 0, false, "Container", ContainerLook, {0, 1, 2, 3}}));

TEST_F(PropTouch, FinishAnimalIsAnyOfTenAndHoldsTheFlagWhereThatAnimalDoes) {
    std::vector<const Sprite*> animals;
    for (int k = 0; k < 10; ++k)
        animals.push_back(Sprite::Create("test/animal_" + std::to_string(k), 1, 1, {255, 255, 255, 255}));
    std::vector<game::FinishLine*> lines;
    StartWith([&](Scene& s) {
        for (int i = 0; i < 80; ++i) {
            GameObject& o = s.CreateObject("FinishLine");
            auto& f = o.AddComponent<game::FinishLine>();
            f.Animals = animals;
            GameObject& animal = s.CreateObject("Animal", &o);
            f.Animal = &animal.AddComponent<SpriteRenderer>();
            f.FlagTransform = &s.CreateObject("Flag", &animal).transform();
            lines.push_back(&f);
        }
    });
    game->RunFrames(1);
    std::set<int> seen;
    for (game::FinishLine* f : lines) {
        int k = static_cast<int>(std::find(animals.begin(), animals.end(), f->Animal->sprite) - animals.begin());
        seen.insert(k);
        if (k >= 10) continue;
        Vec3 flag = f->FlagTransform->localPosition();
        Vec2 want = game::FinishLine::FlagPosition(k);
        EXPECT_FLOAT_EQ(flag.x, want.x) << k;
        EXPECT_FLOAT_EQ(flag.y, want.y) << k;
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Two animals from the far ends of the list, as the finish line art places them.
    EXPECT_FLOAT_EQ(game::FinishLine::FlagPosition(0).x, 0.428f);
    EXPECT_FLOAT_EQ(game::FinishLine::FlagPosition(9).y, 0.345f);
}

TEST_F(PropTouch, AMazeBallStaysInAboutOneRaceOfThree) {
    std::vector<game::LevelProp> props;
    for (int i = 0; i < 150; ++i) props.push_back(Prop("MazeBallCollect", 10 + 5.f * i));
    StartTrack(props);
    game->RunFrames(2);
    int kept = CountNamed("MazeBall");
    EXPECT_GE(kept, 35);  // a third of 150 is 50; a half (75) or two thirds (100) would be a wrong draw
    EXPECT_LE(kept, 65);
}

// ---- the draws behind a burst, in the order a replay depends on ----

TEST_F(PropTouch, CratePiecesArePushedByTheirOwnDrawsInOrder) {
    StartTrack({Prop("Crate", 10)});
    game->RunFrames(2);
    GameObject* o = FirstNamed("Crate");
    ASSERT_NE(o, nullptr);
    auto* crate = o->GetComponent<game::Crate>();
    ASSERT_FALSE(crate->myChildren.empty());
    Random::InitState(77);
    std::vector<Vec2> want;  // a then b for each piece, both from -20 … 19, as a force for one step
    for (size_t i = 0; i < crate->myChildren.size(); ++i) {
        int a = Random::Range(-20, 20);
        int b = Random::Range(-20, 20);
        float m = crate->myChildren[i]->GetComponent<Rigidbody2D>()->mass();
        want.push_back(Vec2{20.f * a, 20.f * b} * (0.02f / m));
    }
    Random::InitState(77);
    Touch(*o, Stand("WheelBack"), false);
    ASSERT_TRUE(game->RunUntil([&] { return crate->myChildren[0]->activeSelf(); }, 1.0));
    EXPECT_TRUE(crate->boxCollider->isTrigger());  // trucks drive through what is left
    EXPECT_FALSE(crate->spriteRenderer->enabled());
    for (size_t i = 0; i < want.size(); ++i) {
        Vec2 v = crate->myChildren[i]->GetComponent<Rigidbody2D>()->velocity();
        EXPECT_NEAR(v.x, want[i].x, 1e-3f) << "piece " << i;
        EXPECT_NEAR(v.y, want[i].y, 1e-3f) << "piece " << i;
    }
}

TEST_F(PropTouch, SplashDropsArePushedByTheirOwnDrawsInOrderThenFadeInWaterBlue) {
    StartWith([](Scene&) {});
    // Drops far apart and out of gravity, so nothing but the push moves them.
    game::RunSplash* run = nullptr;
    Random::InitState(78);
    Instantiate([&](Scene& s, GameObject* parent) -> GameObject& {
        GameObject& o = s.CreateObject("Splash", parent);
        o.transform().SetPosition({0, 50, 0});
        run = &o.AddComponent<game::RunSplash>();
        for (int k = 0; k < 4; ++k) {
            GameObject& drop = s.CreateObject("Drop", &o);
            drop.transform().SetLocalPosition({5.f * k, 0, 0});
            auto& body = drop.AddComponent<Rigidbody2D>();
            body.SetMass(2);
            body.SetGravityScale(0);
            drop.AddComponent<CircleCollider2D>(0.2f);
            run->Drops.push_back(&body);
            run->spriteRenderer.push_back(&drop.AddComponent<SpriteRenderer>(Sprite::Dot()));
        }
        return o;
    });
    game->RunFrames(2);  // their Start comes with the next physics step
    Random::InitState(78);
    for (size_t i = 0; i < run->Drops.size(); ++i) {
        // u then v for each drop, both ends included, as a force for one step.
        float u = Random::Range(-25.f, 25.f);
        float v = Random::Range(40.f, 80.f);
        float m = run->Drops[i]->mass();
        Vec2 got = run->Drops[i]->velocity();
        EXPECT_NEAR(got.x, 10 * u * 0.02f / m, 1e-3f) << "drop " << i;
        EXPECT_NEAR(got.y, 10 * v * 0.02f / m, 1e-3f) << "drop " << i;
    }
    Handle<GameObject> alive(&run->gameObject());
    game->RunSeconds(0.6);  // past the half second: fading
    for (SpriteRenderer* r : run->spriteRenderer) {
        EXPECT_NEAR(r->color.r, 35 / 255.f, 1e-3f);
        EXPECT_NEAR(r->color.g, 175 / 255.f, 1e-3f);
        EXPECT_NEAR(r->color.b, 245 / 255.f, 1e-3f);
        EXPECT_GT(r->color.a, 0.8f);
        EXPECT_LT(r->color.a, 1.f);
    }
    game->RunSeconds(0.8);
    EXPECT_TRUE(alive);
    game->RunSeconds(0.2);  // a second of fading after the half second
    EXPECT_FALSE(alive);
}

// ---- the container, a reusable prop ----

TEST_F(PropTouch, ContainerClangsForTheChildsTruckOnceInTwoSecondsAndOnlyWithASound) {
    StartTrack({Prop("ShippingContainer", 10)});
    game->RunFrames(2);
    GameObject* o = FirstNamed("Container");
    ASSERT_NE(o, nullptr);
    auto* box = o->GetComponent<game::ShippingContainer>();
    box->audioSource->SetClip(Beep());
    for (const char* opponent : {"opCarBody", "opWheelBack", "opWheelFront"}) Touch(*o, Stand(opponent), false);
    EXPECT_TRUE(box->isAvailable);
    EXPECT_FALSE(box->audioSource->isPlaying());
    for (const char* part : {"CarBody", "WheelBack", "WheelFront"}) {
        Touch(*o, Stand(part), false);
        EXPECT_FALSE(box->isAvailable) << part;
        EXPECT_TRUE(box->audioSource->isPlaying()) << part;
        game->RunSeconds(1.9);
        EXPECT_FALSE(box->isAvailable) << part;
        game->RunSeconds(0.2);
        EXPECT_TRUE(box->isAvailable) << part;
    }
    box->audioSource = nullptr;  // a silent container never reacts
    Touch(*o, Stand("CarBody"), false);
    EXPECT_TRUE(box->isAvailable);
}

}  // namespace
