// What the race shows and plays around its rules: the finish party, the cups per placing, the
// pedal hint and the drawing order of the trucks.
#include "RaceFixture.h"
#include "Scenes/TruckTemplate.h"
#include "Scripts/FinishCelebration.h"
#include "Scripts/PedalHint.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"

using namespace platform;
using racetest::RaceTest;

namespace {

class RaceLooks : public RaceTest {
protected:
    // Looked up afresh on each call, because MakeGame replaces the whole harness and the scene in
    // it.
    game::FinishCelebration& Party() { return *Game().Get("FinishParty").GetComponent<game::FinishCelebration>(); }
    // One channel at 44100 samples a second, so Tone(0.1) holds 4410 samples. The caller owns the
    // clip and the party gets only a raw pointer, so keep the clip alive while frames run.
    std::unique_ptr<AudioClip> Tone(double seconds) {
        return AudioClip::FromSamples("tone", std::vector<float>(size_t(44100 * seconds), 0.5f), 1, 44100);
    }
};

TEST_F(RaceLooks, TheCheerIsForAFirstPlaceAndTheJingleForTheOthers) {
    struct Case {
        int place;
        bool cheerSet, jingleSet;
        // A first place with only the jingle set must stay silent, as must a second with only the
        // cheer: neither clip fills in for the other.
        size_t heard;  // sounding a moment after the fanfare
    } cases[] = {{1, true, false, 1}, {1, false, true, 0}, {2, false, true, 1}, {2, true, false, 0}, {3, false, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("place " + std::to_string(c.place) + (c.cheerSet ? " cheer" : " jingle"));
        MakeGame(1);
        StartRace();
        auto tone = Tone(1.0);
        auto& party = Party();
        // Burst bangs land in the same oneShots list and would spoil the count.
        party.firework = nullptr;
        party.cheer = c.cheerSet ? tone.get() : nullptr;
        party.jingle = c.jingleSet ? tone.get() : nullptr;
        FinishIn(c.place);
        Game().RunSeconds(game::FinishCelebration::kCheerAfter - 0.1);
        EXPECT_TRUE(party.audioSource->oneShots.empty()) << "not before the finish fanfare has rung";
        // This lands 0.1 s past kCheerAfter, well inside the one-second tone, so a clip that
        // started is still listed.
        Game().RunSeconds(0.2);
        EXPECT_EQ(party.audioSource->oneShots.size(), c.heard);
    }
}

TEST_F(RaceLooks, EveryFireworkBurstBangsAndConfettiFalls) {
    StartRace();
    auto bang = Tone(0.1);
    auto& party = Party();
    // With these two silent, each entry in oneShots is a firework bang.
    party.cheer = party.jingle = nullptr;
    party.firework = bang.get();
    for (ParticleSystem* c : party.confetti) ASSERT_FALSE(c->isPlaying());
    FinishIn(1);
    // The race's fireworks burst at 0, 0.7 and 1.4 s; a short bang sounds at each and dies away.
    const struct {
        // Seconds since the finish. The 0.1 s bang of the burst at 0.7 is heard at 0.75 and gone
        // by 1.05.
        double at;
        size_t sounding;
    } marks[] = {{0.05, 1}, {0.4, 0}, {0.75, 1}, {1.05, 0}, {1.45, 1}, {1.8, 0}};
    double now = 0;
    for (const auto& m : marks) {
        // Runs only the gap between marks, for example 0.4 - 0.05 = 0.35 s, so the times don't add
        // up.
        Game().RunSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(party.audioSource->oneShots.size(), m.sounding) << m.at << " s after the finish";
    }
    for (ParticleSystem* c : party.confetti) EXPECT_GT(c->particleCount(), 20);
}

TEST_F(RaceLooks, TheTruckBouncesWithItsHappyFaceAndSettlesBack) {
    StartRace();
    auto& party = Party();
    ASSERT_NE(party.truckPicture, nullptr);
    ASSERT_NE(party.happyFace, nullptr);
    EXPECT_FALSE(party.happyFace->enabled());
    FinishIn(1);
    // The finish came in a physics step; one more frame lets the party react to it.
    Game().RunFrames(1);
    EXPECT_TRUE(party.happyFace->enabled());
    EXPECT_EQ(party.happyFace->sprite, Gc().carController->CarSprites[1]) << "the winking picture";
    float highest = 0;
    // 180 frames of 1/60 s cover three seconds, long enough for the hops to end.
    for (int i = 0; i < 60 * 3; ++i) {
        Game().RunFrames(1);
        highest = std::max(highest, party.truckPicture->localPosition().y);
    }
    // The height is sampled once a frame and can miss the exact peak, hence 80 % of the hop.
    EXPECT_GT(highest, game::FinishCelebration::kHopHeight * 0.8f);
    // Compared exactly: a small leftover offset would leave the picture off its body for good.
    EXPECT_EQ(party.truckPicture->localPosition().y, 0) << "back on its springs";
    // The body itself never moved for it: the hop is the picture's alone.
    EXPECT_NEAR(Gc().carTransform->position().x, 905, 1.0);
}

TEST_F(RaceLooks, SecondAndThirdPlaceWinASilverAndABronzeCup) {
    struct Case {
        int place;
        const char* cup;
    } cases[] = {{1, "results/cup_1"}, {2, "results/cup_2"}, {3, "results/cup_3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        MakeGame(1);
        StartRace();
        FinishIn(c.place);
        // The cup is read half a second after the results are saved, which happens about a second
        // after the finish.
        Game().RunSeconds(1.5);
        EXPECT_EQ(Game().Get("Cup").GetComponent<Image>()->sprite, Sprite::Find(c.cup));
    }
}

TEST_F(RaceLooks, TheGasPedalBreathesOnlyWhileNoPedalIsHeld) {
    StartRace();
    auto& hint = *Game().Get("Gas").GetComponent<game::PedalHint>();
    auto& gas = Game().Get("Gas").transform();
    // The idle time runs from the start of the scene, so the hint doesn't wait for the countdown
    // to end.
    Game().RunSeconds(hint.idleSeconds - 0.5);
    EXPECT_FALSE(hint.pulsing());
    Game().RunSeconds(0.5 + hint.period / 2);  // the top of the first breath
    EXPECT_TRUE(hint.pulsing());
    EXPECT_GT(gas.localScale().x, 1.01f);
    Game().Press("Gas");
    // The pedal stays held after Press; two frames let the hint see it and put the scale back to
    // exactly 1.
    Game().RunFrames(2);
    EXPECT_FALSE(hint.pulsing());
    EXPECT_EQ(gas.localScale().x, 1);
    // Released again, it waits the whole pause before hinting; holding the brake counts as a pedal.
    Game().Release("Gas");
    // No frame runs between the release and this press, so the hint sees one pedal or the other
    // held throughout.
    Game().Press("Brake");
    Game().RunSeconds(hint.idleSeconds + 1);
    EXPECT_FALSE(hint.pulsing());
    Game().Release("Brake");
    Game().RunSeconds(hint.idleSeconds + 0.5);
    EXPECT_TRUE(hint.pulsing());
}

TEST_F(RaceLooks, OpponentsAreDrawnWhollyBehindTheChildsTruck) {
    StartRace();
    // Every renderer of a truck: body, picture, wheels, antenna, flame, and its tyre smoke beside it.
    auto ordersOf = [](GameObject& root) {
        std::vector<int> out;
        // A std::function, since the walk calls itself for the children at each depth.
        std::function<void(Transform&)> walk = [&](Transform& t) {
            for (auto* r : t.gameObject().GetComponents<SpriteRenderer>()) out.push_back(r->sortingOrder);
            for (Transform* c : t.children()) walk(*c);
        };
        walk(root.transform());
        return out;
    };
    std::vector<int> child, opponents;
    int opponentTrucks = 0;
    for (const auto& o : SceneManager::ActiveScene().objects()) {
        // The smoke is matched by its own name because it lies outside the body's tree. Counting a
        // renderer twice would not change the lowest or highest order.
        const std::string& n = o->name();
        if (n == "CarBody" || n == "TyreSmoke") {
            auto v = ordersOf(*o);
            child.insert(child.end(), v.begin(), v.end());
        } else if (n == "opCarBody" || n == "opTyreSmoke") {
            opponentTrucks += n == "opCarBody";
            auto v = ordersOf(*o);
            opponents.insert(opponents.end(), v.begin(), v.end());
        }
    }
    // Guards the name matching: a renamed opponent would otherwise drop out and leave the
    // comparison with less to check.
    ASSERT_EQ(opponentTrucks, 2);
    // Both lists must hold something before the last line dereferences their smallest and largest
    // elements.
    ASSERT_FALSE(child.empty());
    ASSERT_FALSE(opponents.empty());
    // Strictly less: opponents up to 9 against a child's truck from 10 pass, while a shared 10
    // fails.
    EXPECT_LT(*std::max_element(opponents.begin(), opponents.end()), *std::min_element(child.begin(), child.end()));
}

}  // namespace
