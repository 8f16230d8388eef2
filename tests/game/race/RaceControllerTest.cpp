// The race controller driven headless through the real race scene.
#include <algorithm>
#include <cmath>

#include "RaceFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

using namespace platform;
using game::GameController;
using racetest::RaceTest;

namespace {

// Before the go the held pedal is only remembered in StartGas while GiveGas stays 0. The go then
// hands it to the truck and widens the zoom, without a new press.
TEST_F(RaceTest, GasHeldThroughTheCountdownDrivesOffAtTheGo) {
    StartRace();
    Game().Press("Gas");
    Game().RunSeconds(4.3);
    EXPECT_FALSE(Gc().GameStarted);
    EXPECT_EQ(Gc().StartGas, 1);
    EXPECT_EQ(Gc().carController->GiveGas, 0) << "the truck waits for the go";
    RunToGo();
    EXPECT_EQ(Gc().carController->GiveGas, 1);
    EXPECT_TRUE(Gc().isGassing);
    EXPECT_EQ(Cam().toZoom, 7);
    const float x0 = Gc().carTransform->position().x;
    Game().RunSeconds(2);
    EXPECT_GT(Gc().carTransform->position().x, x0 + 2) << "it drives off";
}

TEST_F(RaceTest, CountdownBeepsAndLightsOnTime) {
    // Started directly rather than through StartRace, so the beeps can be put in their slots
    // before the first frame starts the controller.
    Game().Start("Game");
    auto& gc = Gc();
    // Short audible beeps, so each one is heard on its own and has died away before the next.
    const std::vector<float> beep(4410, 0.5f);  // 0.1 s
    auto clip = AudioClip::FromSamples("beep", beep, 1, 44100);
    // The slots take a plain pointer, so clip has to stay alive while the countdown plays.
    for (int i = 10; i <= 13; ++i) gc.GameSounds[i] = clip.get();
    Game().RunFrames(1);  // the controller starts, and so does the countdown
    ASSERT_NE(gc.StartLine, nullptr) << "the track's start light";
    struct Mark {
        double at;     // seconds since the countdown began
        size_t beeps;  // sounding
        int light;     // -1: not yet switched
        bool racing;
    };
    // The marks bracket each event: beeps at 0, 2, 3 and 4 s, with the three lights switching on
    // the last three beeps, and the go between 4.4 and 4.6 s. At the marks just before a beat the
    // 0.1 s beep is over, so the count is 0.
    const Mark marks[] = {
        {0.05, 1, -1, false}, {1.9, 0, -1, false}, {2.05, 1, 0, false}, {2.9, 0, 0, false}, {3.05, 1, 1, false},
        {3.9, 0, 1, false},   {4.05, 1, 2, false}, {4.4, 0, 2, false},  {4.6, 0, 2, true},
    };
    double now = 0;
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.at);
        // The marks are absolute times, so only the gap is run: from 1.9 to 2.05 that is 0.15 s.
        Game().RunSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(gc.audioSource->oneShots.size(), m.beeps);
        if (m.light >= 0) {
            EXPECT_EQ(gc.StartLine->sprite, gc.StartLineSprite[m.light]);
        }
        EXPECT_EQ(gc.GameStarted, m.racing);
    }
}

TEST_F(RaceTest, PedalLetGoOrSwappedBeforeTheGoDecidesTheStart) {
    struct Case {
        const char* pressed;
        bool release;
        float gas;
        float zoom;
    };
    // The first case ends as if no pedal had been touched. A held brake starts the truck in
    // reverse with gas -1, yet the zoom stays at 5 and isGassing stays false, since both follow
    // the gas pedal only.
    for (const Case& c : {Case{"Gas", true, 0, 5}, Case{"Brake", false, -1, 5}, Case{"Brake", true, 0, 5}}) {
        SCOPED_TRACE(std::string(c.pressed) + (c.release ? " released" : " held"));
        MakeGame(1);
        StartRace();
        Game().Press(c.pressed);
        Game().RunSeconds(2);
        // Two seconds in, so the release still falls within the countdown.
        if (c.release) Game().Release(c.pressed);
        RunToGo();
        EXPECT_EQ(Gc().carController->GiveGas, c.gas);
        EXPECT_EQ(Cam().toZoom, c.zoom);
        EXPECT_FALSE(Gc().isGassing);
    }
}

TEST_F(RaceTest, LevelsPickTheirTrackAndTheme) {
    struct Case {
        int level, track, theme;
    };
    // Tracks repeat every 27 levels and themes every 9: level 40 is track 40 - 27 = 13 and theme
    // 40 - 36 = 4. Below zero the two differ: -3 wraps to track 24, but the theme falls back to 0.
    for (const Case& c : {Case{0, 0, 0}, Case{8, 8, 8}, Case{26, 26, 8}, Case{27, 0, 0}, Case{53, 26, 8}, Case{40, 13, 4},
                         Case{54, 0, 0}, Case{-3, 24, 0}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(GameController::TemplateIndex(c.level), c.track);
        EXPECT_EQ(GameController::ThemeIndex(c.level), c.theme);
    }
    // Through the scene: the track is instantiated and the backdrops wear the theme.
    for (const Case& c : {Case{53, 26, 8}, Case{27, 0, 0}}) {
        SCOPED_TRACE(c.level);
        MakeGame(1);
        Store().SetInt("LevelID", c.level);
        StartRace();
        char name[32];
        // Track objects are numbered from 1 with two digits, so track 26 is Level27.
        std::snprintf(name, sizeof name, "Level%02d", c.track + 1);
        EXPECT_NE(Game().Find(name), nullptr);
        auto& gc = Gc();
        EXPECT_EQ(gc.BackDrops[3]->sprite, gc.Sky[c.theme]);
        EXPECT_EQ(gc.BackDrops[0]->sprite, gc.BG1[c.theme]);
        EXPECT_EQ(gc.BackDrops[2]->sprite, gc.BG3[c.theme]);
        EXPECT_EQ(gc.BackDrops[4]->color, GameController::ThemeTint(c.theme, 4));
        EXPECT_EQ(gc.BackDrops[5]->color, GameController::ThemeTint(c.theme, 5));
        // The label shows the level itself, not the wrapped track: level 53 reads 54.
        EXPECT_EQ(gc.levelTxt->text(), std::to_string(c.level + 1));
        EXPECT_NE(gc.questController, nullptr);
    }
    // The scene checks above compare against ThemeTint itself, so its values are pinned here to
    // fixed bytes.
    EXPECT_EQ(GameController::ThemeTint(8, 4), Color::Bytes(125, 62, 71));
    EXPECT_EQ(GameController::ThemeTint(8, 5), Color::Bytes(94, 49, 59));
}

TEST_F(RaceTest, EventRaceUsesTheEventTruckARandomTrackAndTheEventBackdrop) {
    // Several seeds, since the track and the opponents' trucks are drawn at random.
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        MakeGame(seed);
        // All three keys are stored, to show that the event wins: truck 174 is used instead of 3,
        // and LevelID reads 0 instead of 40.
        Store().SetInt("EventCar", 174);
        Store().SetInt("TruckID", 3);
        Store().SetInt("LevelID", 40);
        StartRace();
        auto& gc = Gc();
        EXPECT_EQ(gc.TruckID, 174);
        EXPECT_EQ(gc.carController->CarSprites[0], gc.Trucks->carSpritesA[174]);
        // The label holds the drawn track counted from 1, so it must lie in 1 to 27 and cannot be
        // the stored level's 41.
        const int shown = std::stoi(gc.levelTxt->text());
        EXPECT_GE(shown, 1);
        EXPECT_LE(shown, 27);
        EXPECT_EQ(gc.LevelID, 0);
        EXPECT_EQ(gc.BackDrops[0]->sprite, gc.BGEvent);
        EXPECT_EQ(gc.BackDrops[3]->sprite, gc.Sky[0]);
        EXPECT_EQ(gc.BackDrops[4]->color, GameController::ThemeTint(0, 4));
        // The opponents are two other trucks.
        for (auto* op : gc.opController) EXPECT_NE(op->CarSprites[0], gc.Trucks->carSpritesA[174]);
        EXPECT_NE(gc.opController[0]->CarSprites[0], gc.opController[1]->CarSprites[0]);
    }
}

// How far along the road a truck reaches, over its body and both wheels.
struct Span {
    float lo, hi;
};
Span SpanOf(Transform& truck) {
    // Starts inside out, so the first collider with bounds sets both ends. A truck without any
    // would give a hugely negative length, which the caller's check for more than 4 units catches.
    Span s{1e9f, -1e9f};
    for (auto* c : truck.gameObject().GetComponentsInChildren<Collider2D>()) {
        Vec2 lo, hi;
        // A collider that has no bounds to give is left out, since lo and hi would mean nothing.
        if (!c->GetBounds(lo, hi)) continue;
        s.lo = std::min(s.lo, lo.x);
        s.hi = std::max(s.hi, hi.x);
    }
    return s;
}

TEST_F(RaceTest, TrucksStartApartWithTheChildInTheMiddle) {
    StartRace();
    Game().RunFrames(1);  // bodies in the world
    auto& gc = Gc();
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        // Opponent 0 waits behind the child and opponent 1 ahead.
        const Span behind = SpanOf(*gc.opTransform[0]), child = SpanOf(*gc.carTransform),
                   ahead = SpanOf(*gc.opTransform[1]);
        EXPECT_GT(child.hi - child.lo, 4.0f) << "a whole truck was measured";
        EXPECT_LT(behind.hi, child.lo);
        EXPECT_LT(child.hi, ahead.lo);
    };
    check("on the grid");
    // Nothing shoved anyone while they waited for the go.
    RunToGo();
    // The same gaps are checked once more, because overlapping bodies would have pushed each other
    // apart during the countdown.
    check("at the go");
}

// A bare mount shows nothing: never the garage's crossed-out icon that antenna 0 has in the catalogue.
TEST_F(RaceTest, NoAntennaIsAnEmptyPicture) {
    Store().SetInt("AntenaID", 0);
    StartRace();
    auto& gc = Gc();
    // Renderer 3 of a truck carries the antenna.
    const Sprite* worn = gc.carController->spriteRenderer[3]->sprite;
    ASSERT_NE(worn, nullptr);
    EXPECT_NE(worn, gc.Trucks->Antenas[0]);
    EXPECT_FALSE(worn->isPlaceholder());
    // Without pixels the loop below would find nothing wrong and pass.
    ASSERT_FALSE(worn->pixels().empty());
    bool clear = true;
    // Pixels are four bytes each with alpha last, so the loop visits bytes 3, 7, 11 and so on.
    for (size_t i = 3; i < worn->pixels().size(); i += 4) clear = clear && worn->pixels()[i] == 0;
    EXPECT_TRUE(clear) << "every pixel transparent";
    // A chosen antenna is worn as it is.
    MakeGame(1);
    Store().SetInt("AntenaID", 5);
    StartRace();
    EXPECT_EQ(Gc().carController->spriteRenderer[3]->sprite, Gc().Trucks->Antenas[5]);
}

TEST_F(RaceTest, OpponentsDrawingAntennaZeroWearNone) {
    // A catalogue whose only antenna is antenna 0: every opponent that wins the one-in-four antenna
    // draw gets antenna 0, which must look like no antenna.
    game::Cars small;
    // Three trucks are the fewest that give the child and both opponents one each. Every picture
    // is 2 by 2 pixels of 4 bytes, hence the 16.
    for (int i = 0; i < 3; ++i) {
        const std::string n = "test/truck" + std::to_string(i);
        small.carSpritesA.push_back(Sprite::Create(n + "a", 2, 2, std::vector<uint8_t>(16, 255)));
        small.carSpritesB.push_back(Sprite::Create(n + "b", 2, 2, std::vector<uint8_t>(16, 255)));
        small.AntenaPos.push_back({0, 1});
    }
    small.Wheels = {Sprite::Create("test/wheel", 2, 2, std::vector<uint8_t>(16, 255))};
    small.Antenas = {Sprite::Create("test/antenna0", 2, 2, std::vector<uint8_t>(16, 255))};
    // 24 seeds with two opponents make 48 draws, of which about 12 should win an antenna, so the
    // case under test does come up.
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        MakeGame(seed);
        Game().Start("Game");
        Gc().Trucks = &small;  // before the controller starts
        Game().RunFrames(1);
        for (auto* op : Gc().opController) {
            // Holds for winners and losers of the draw alike: antenna 0 is swapped for the same
            // empty picture that a truck without an antenna wears.
            EXPECT_EQ(op->spriteRenderer[3]->sprite, Gc().noAntena);
            EXPECT_NE(op->CarSprites[0], small.carSpritesA[0]) << "never the child's truck";
        }
    }
}

TEST_F(RaceTest, OpponentsDriveByTheirDistanceToTheChild) {
    struct Case {
        float d, lo, hi;
        bool nitro;
    };
    // A positive distance puts the opponent ahead of the child. The further ahead it is, the less
    // gas it gets, and once behind it may go above 1. At -20 and -40 the gas range is the same,
    // but only the latter also fires the nitro.
    const Case cases[] = {
        {60, 0.1f, 0.25f, false}, {30, 0.5f, 0.75f, false}, {15, 0.75f, 0.85f, false}, {5, 0.8f, 0.9f, false},
        {-5, 0.9f, 1.0f, false},  {-20, 1.0f, 1.2f, false}, {-40, 1.0f, 1.2f, true},
    };
    StartRace();
    RunToGo();
    auto& gc = Gc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        auto* op = gc.opController[1];
        // Cleared so that the flag checked below comes from this case's decision.
        op->NitroRunning = false;
        // Hold the opponent at its distance until the next decision.
        gc.Counter = 58;
        const auto steps = Time::fixedStepCount();
        // Counts physics steps rather than frames, since a frame need not hold exactly one. The
        // truck is put back before every frame because it would otherwise drive out of its
        // distance band.
        while (Time::fixedStepCount() < steps + 2) {
            Place(*gc.opTransform[1], gc.carTransform->position().x + c.d);
            Game().RunFrames(1);
        }
        EXPECT_GE(op->GiveGas, c.lo);
        EXPECT_LE(op->GiveGas, c.hi);
        // The controller also keeps the chosen gas for itself, and the two must agree.
        EXPECT_EQ(gc.prevGas[1], op->GiveGas);
        EXPECT_EQ(op->NitroRunning, c.nitro);
    }
}

TEST_F(RaceTest, HornTwiceWithinItsPausePlaysOnce) {
    StartRace();
    RunToGo();
    auto& gc = Gc();
    // Audible honks, so that each one that plays takes a voice.
    const std::vector<float> beep(44100 * 3, 0.5f);  // still sounding at the second press
    auto honk = AudioClip::FromSamples("honk", beep, 1, 44100);
    // All six slots get the sound, so any honk the game picks from them can be heard.
    for (int i = 4; i <= 9; ++i) gc.GameSounds[i] = honk.get();
    Game().RunSeconds(2.0);  // the countdown's last beep has died away
    const auto before = gc.audioSource->oneShots.size();
    Game().Tap("Horn");
    EXPECT_EQ(gc.audioSource->oneShots.size(), before + 1);
    EXPECT_FALSE(gc.allowBut[0]);
    EXPECT_EQ(gc.GameButs[0]->sprite, gc.ButOnOff[1]);
    // The first honk lasts 3 s and still sounds at the second press, so an unchanged count means
    // that no voice was added, not that one ended and another began.
    const auto voices = gc.audioSource->oneShots.size();
    Game().RunSeconds(1.0);
    Game().Tap("Horn");
    EXPECT_EQ(gc.audioSource->oneShots.size(), voices) << "the second honk is swallowed";
    // 1.6 s after the first press the button is free again, so its pause ends between 1.0 and 1.6
    // s.
    Game().RunSeconds(0.6);
    EXPECT_TRUE(gc.allowBut[0]);
    EXPECT_EQ(gc.GameButs[0]->sprite, gc.ButOnOff[0]);
}

TEST_F(RaceTest, ExtraButtonsDoNothingInTheCountdown) {
    StartRace();
    Game().RunSeconds(3);
    Game().Tap("Horn");
    Game().Tap("Jump");
    auto& gc = Gc();
    // A press that was accepted would have cleared the horn's flag. Entry 3, the nitro, is false
    // for another reason: its meter has not filled yet.
    EXPECT_TRUE(gc.allowBut[0]);
    EXPECT_TRUE(gc.allowBut[2]);
    EXPECT_FALSE(gc.allowBut[3]);
}

TEST_F(RaceTest, NitroIsReadyAfterThe400thRacingStepAndBurns134) {
    StartRace();
    RunToGo();
    auto& gc = Gc();
    RunSteps(401);
    EXPECT_FALSE(gc.allowBut[3]) << "the meter filled on this step; ready comes on the next";
    // Called directly, to show that RunNos itself refuses while the nitro is not ready, whatever
    // the button does.
    gc.RunNos();
    EXPECT_FALSE(gc.NosRunning);
    RunSteps(1);
    EXPECT_TRUE(gc.allowBut[3]);
    // The picture tells the state: white is ready, green is burning and red is spent.
    EXPECT_EQ(gc.NosImg->color, Color::White());
    gc.RunNos();
    EXPECT_TRUE(gc.NosRunning);
    EXPECT_FALSE(gc.allowBut[3]);
    EXPECT_EQ(gc.NosImg->color, (Color{0, 1, 0, 1}));
    // The burn is still on after 134 steps and ends on the 135th.
    RunSteps(134);
    EXPECT_TRUE(gc.NosRunning) << "134 steps of burn";
    RunSteps(1);
    EXPECT_FALSE(gc.NosRunning);
    EXPECT_EQ(gc.NosImg->color, (Color{1, 0, 0, 1}));
    // Taken on the step that ends the burn, so the comparison shows the meter rising on the very
    // next one.
    const float empty = gc.Nos;
    RunSteps(1);
    EXPECT_GT(gc.Nos, empty) << "refilling on the next step";
    EXPECT_FALSE(gc.allowBut[3]);
}

TEST_F(RaceTest, PlacingCountsOnlyOpponentsThatCrossedOnAnEarlierStep) {
    struct Case {
        const char* what;
        int earlierOpponents;  // crossed a step before the child
        bool sameStep;         // the other crosses together with the child
        int place;
    };
    for (const Case& c : {Case{"alone", 0, false, 1}, Case{"tie", 0, true, 1}, Case{"one before", 1, false, 2},
                         Case{"one before and a tie", 1, true, 2}, Case{"both before", 2, false, 3}}) {
        SCOPED_TRACE(c.what);
        MakeGame(1);
        StartRace();
        RunToGo();
        auto& gc = Gc();
        // 905 lies past the finish, so being placed there counts as crossing on the next physics
        // step.
        for (int i = 0; i < c.earlierOpponents; ++i) Place(*gc.opTransform[i], 905);
        // This step registers the early finishers before the child crosses. Without it they would
        // only tie.
        if (c.earlierOpponents) RunSteps(1);
        // Opponent 1 is free for the tie, because a case with one earlier finisher has used
        // opponent 0.
        if (c.sameStep) Place(*gc.opTransform[1], 905);
        Place(*gc.carTransform, 905);
        RunSteps(1);
        EXPECT_TRUE(gc.GameOver);
        // The place is one more than the number of opponents already registered, so a tie goes to
        // the child: one before and one level gives 2, not 3.
        EXPECT_EQ(gc.myPos, c.place);
        // Opponents finishing later change nothing.
        for (auto* t : gc.opTransform) Place(*t, 930);
        RunSteps(2);
        EXPECT_EQ(gc.myPos, c.place);
        EXPECT_EQ(gc.carController->GiveGas, -100);
        EXPECT_EQ(Cam().toZoom, 6);
    }
}

TEST_F(RaceTest, PauseOnlyWhileRacingAndTheBackKeyToggles) {
    StartRace();
    auto& gc = Gc();
    Game().Back();
    // The back key takes effect in the next frame, so each press is followed by one.
    Game().RunFrames(1);
    EXPECT_FALSE(gc.GamePaused) << "no pause in the countdown";
    EXPECT_EQ(Time::timeScale(), 1);
    RunToGo();
    Game().Back();
    Game().RunFrames(1);
    EXPECT_TRUE(gc.GamePaused);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(gc.butGroup[2]->alpha, 1);
    EXPECT_FALSE(gc.butGroup[0]->interactable);
    // Nothing moves while paused.
    const auto steps = Time::fixedStepCount();
    // With a time scale of 0 the frames go on but no physics step runs.
    Game().RunSeconds(1);
    EXPECT_EQ(Time::fixedStepCount(), steps);
    Game().Back();
    Game().RunFrames(1);
    EXPECT_FALSE(gc.GamePaused);
    EXPECT_EQ(Time::timeScale(), 1);
    // Resuming must also bring the engine sound back to full volume.
    EXPECT_EQ(gc.engineAudio->volume, 1);
    // The pause button and the menu's resume do the same.
    Game().Tap("Pause");
    EXPECT_TRUE(gc.GamePaused);
    Game().Tap("Resume");
    EXPECT_FALSE(gc.GamePaused);
}

TEST_F(RaceTest, KeysPressTheSameButtons) {
    StartRace();
    RunToGo();
    auto& gc = Gc();
    Input::KeyDown(Key::D);
    Game().RunFrames(1);
    EXPECT_EQ(gc.carController->GiveGas, 1);
    EXPECT_EQ(gc.GasBrake[0]->sprite, gc.gasSprite[1]);
    Input::KeyUp(Key::D);
    // One key goes up and another down before the same frame, so the gas must switch straight from
    // 1 to -1.
    Input::KeyDown(Key::Left);
    Game().RunFrames(1);
    EXPECT_EQ(gc.carController->GiveGas, -1);
    Input::KeyUp(Key::Left);
    Input::KeyDown(Key::H);
    Game().RunFrames(1);
    // The released Left key has brought the gas back to 0, while H in the same frame has used the
    // horn.
    EXPECT_EQ(gc.carController->GiveGas, 0);
    EXPECT_FALSE(gc.allowBut[0]);
    Input::KeyUp(Key::H);
    Input::KeyDown(Key::P);
    Game().RunFrames(1);
    EXPECT_TRUE(gc.GamePaused);
    Input::KeyUp(Key::P);
}

// A build without the menu: Home cannot leave, so the race stays paused and nothing is saved.
TEST_F(RaceTest, HomeWithoutAMenuLeavesThePausedRaceAsItWas) {
    // Taken out before the race starts, so Home finds no scene to go to.
    SceneManager::ForgetScene("Menu");
    Store().SetInt("Stars", 10);
    StartRace();
    RunToGo();
    auto& gc = Gc();
    // These five exist only in the running race. The store must still read 10 at the end, not 15.
    gc.AddStar(5);
    Game().Tap("Pause");
    ASSERT_TRUE(gc.GamePaused);
    Game().Tap("Home");
    Game().RunSeconds(1);
    EXPECT_TRUE(gc.GamePaused);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(gc.butGroup[2]->alpha, 1) << "the pause menu stays up";
    // Past the finish, but finding that out takes a physics step, and none runs while paused. If
    // the failed exit had let time run on, the ten seconds below would end the race.
    Place(*gc.carTransform, 905);
    Game().RunSeconds(10);
    EXPECT_FALSE(gc.GameOver);
    EXPECT_EQ(Game().Scene(), "Game");
    EXPECT_EQ(Store().GetInt("Stars", 0), 10);
}

TEST_F(RaceTest, SwitchesInThePauseMenuAreSaved) {
    StartRace();
    RunToGo();
    Game().Tap("Pause");
    // The switches have to answer and save at once, although the time scale is 0 here.
    Game().Tap("SoundSwitch");
    Game().Tap("MusicSwitch");
    EXPECT_EQ(Store().GetInt("SoundOn", -1), 0);
    EXPECT_EQ(Store().GetInt("MusicOn", -1), 0);
    EXPECT_FALSE(Game().Get("NextTrack").activeSelf());
    float db = 0;
    AudioMixer::GetFloat("Sound", db);
    // The sound switch turns the mixer group down to -80 dB rather than stopping the sources.
    EXPECT_EQ(db, -80);
    // The second tap restores both settings, and the button for the next track returns with the
    // music.
    Game().Tap("SoundSwitch");
    Game().Tap("MusicSwitch");
    EXPECT_EQ(Store().GetInt("SoundOn", -1), 1);
    EXPECT_EQ(Store().GetInt("MusicOn", -1), 1);
    EXPECT_TRUE(Game().Get("NextTrack").activeSelf());
}

}  // namespace
