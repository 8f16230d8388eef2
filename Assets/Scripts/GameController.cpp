/*
 * Runs one race from countdown to payout. Start reads the saved choices, builds the track, dresses
 * the trucks and launches StartGame, which sets GameStarted once the lights are done. From then on
 * FixedUpdate carries the race: the nitro meter, the opponents' placings and gas, and the child's
 * crossing, which calls FinishChild and through it EndGame. The buttons act on the race only while
 * GameStarted is set, and GameOver keeps the finish from running twice. EndGame turns myPos into
 * cups, ribbons or event wins, saves them and loads the next scene.
 */
#include "Scripts/GameController.h"

#include <algorithm>

#include "Scripts/AdManager.h"
#include "Scripts/CameraController.h"
#include "Scripts/CarController.h"
#include "Scripts/Cars.h"
#include "Scripts/MusicManager.h"
#include "Scripts/QuestController.h"
#include "Scripts/SceneChange.h"
#include "Scripts/SoundSwitches.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/l10n/Localization.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/FlagList.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SavedCount.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

namespace {

constexpr float kFinishX = 900;
constexpr int kLevels = 54;
// The saved ribbon list is longer than the 54 levels played; Start pads to this length and EndGame
// writes exactly this many entries.
constexpr int kLevelEntries = 72;

// Backdrop tints per theme: layer 4, layer 5.
constexpr int kTints[9][2][3] = {
    {{76, 111, 0}, {74, 108, 0}},       {{255, 234, 228}, {165, 165, 203}}, {{218, 187, 120}, {193, 176, 132}},
    {{70, 98, 61}, {80, 112, 70}},      {{0, 49, 73}, {68, 101, 120}},      {{255, 255, 135}, {255, 255, 138}},
    {{87, 137, 0}, {83, 111, 34}},      {{248, 183, 98}, {229, 172, 116}},  {{125, 62, 71}, {94, 49, 59}},
};

// An entry that does not parse counts as 0, so a damaged list never stops the payout.
int ParseCount(const std::string& s) { return ParseListEntry(s).value_or(0); }

}  // namespace

// The second remainder is for negative values: -1 % 27 is -1, plus 27 is 26, and it stays 26.
// Level 30 gives 3 + 27 = 30, which comes back to 3.
int GameController::TemplateIndex(int levelID) {
    // Levels 27 … 53 repeat the tracks of 0 … 26; odd saved values wrap into the 27 tracks.
    return ((levelID % 27) + 27) % 27;
}

// The nine themes repeat through the levels, so level 13 gets theme 4. An ID outside 0 … 53 gets
// theme 0, which keeps the lookups by theme in range.
int GameController::ThemeIndex(int levelID) { return levelID >= 0 && levelID < kLevels ? levelID % 9 : 0; }

Color GameController::ThemeTint(int theme, int layer) {
    const auto& t = kTints[std::clamp(theme, 0, 8)][layer == 5 ? 1 : 0];
    return Color::Bytes(t[0], t[1], t[2]);
}

void GameController::PlaySound(int index) {
    if (audioSource && index >= 0 && index < static_cast<int>(GameSounds.size()) && GameSounds[index])
        audioSource->PlayOneShot(GameSounds[index]);
}

// The pedals send 1, 0 or -1; FinishChild sends -100 through the same door.
void GameController::SetDrivingGas(float gas) {
    if (carController) carController->GiveGas = gas;
}

void GameController::ShowStars() {
    if (starTxt) starTxt->SetText(Localization::FormatInt(Stars));
}

void GameController::SetGroup(int i, float alpha, bool interactable, bool blocks) {
    if (!butGroup[i]) return;
    butGroup[i]->alpha = alpha;
    butGroup[i]->interactable = interactable;
    butGroup[i]->blocksRaycasts = blocks;
}

void GameController::Start() {
    // 1. The optional persistent helpers.
    musicManager = SoundSwitches::FindMusicPlayer();
    ShowAds = PlayerPrefs::GetInt("ShowAds", 1);
    if (auto* ads = GameObject::FindWithTag("AdManager"); ads && ShowAds == 1) adManager = ads->GetComponent<AdManager>();

    // 2. Ordinary or event race.
    EventCar = PlayerPrefs::GetInt("EventCar", 0);
    // A saved EventCar of 0 or more is the truck of an event race; a negative one means an
    // ordinary race with the saved level and truck.
    const bool eventRace = EventCar >= 0;
    if (!eventRace) {
        LevelID = PlayerPrefs::GetInt("LevelID", 0);
        TruckID = PlayerPrefs::GetInt("TruckID", 0);
    } else {
        TruckID = EventCar;
        // An event race borrows any of the 27 tracks. This LevelID serves only to choose the track
        // and is set back to 0 once the track stands.
        LevelID = Random::Range(0, 27);
    }
    const int truckCount = Trucks ? static_cast<int>(Trucks->carSpritesA.size()) : 0;
    if (TruckID < 0 || TruckID >= truckCount) TruckID = 0;  // odd saved data races the first truck

    // 3. The rest of the saved selection and progress.
    WheelID = PlayerPrefs::GetInt("WheelID", 0);
    AntenaID = PlayerPrefs::GetInt("AntenaID", 0);
    Stars = PlayerPrefs::GetInt("Stars", 0);
    GoldCups = PlayerPrefs::GetInt("GoldCups", 0);
    Coins = PlayerPrefs::GetInt("Coins", 0);
    SoundOn = PlayerPrefs::GetInt("SoundOn", 1);
    MusicOn = PlayerPrefs::GetInt("MusicOn", 1);
    VibeOn = PlayerPrefs::GetInt("VibeOn", 1);
    RaceStats = SplitList(PlayerPrefs::GetString("RaceStats", "0,0,0,0"));
    // EndGame reads and writes entries 0 … 3 without a check, so a short list is padded here.
    RaceStats.resize(std::max<size_t>(RaceStats.size(), 4), "0");
    LevelString = PlayerPrefs::GetString("LevelString", RepeatList("0", kLevelEntries - 1, "0"));
    LevelSplit = SplitList(LevelString);
    // Padding makes LevelSplit[LevelID] and the copy of the first 72 entries in EndGame valid even
    // when the saved list is short. A longer list is kept whole here and cut when it is written.
    LevelSplit.resize(std::max<size_t>(LevelSplit.size(), kLevelEntries), "0");
    if (SoundOn == 0 && ButSoundMusic[0]) ButSoundMusic[0]->SetSprite(OnOff[1]);
    if (MusicOn == 0) {
        if (ButSoundMusic[1]) ButSoundMusic[1]->SetSprite(OnOff[1]);
        if (musicBut) musicBut->SetActive(false);
    }

    // 4. The level number during the countdown.
    if (levelTxt) levelTxt->SetText(Localization::FormatInt(LevelID + 1));

    // 5. The track, with its quest counter at the root.
    if (!Levels.empty()) {
        // With fewer track prefabs than templates, the higher indexes all use the last prefab.
        const int t = std::min(TemplateIndex(LevelID), static_cast<int>(Levels.size()) - 1);
        GameObject& level = Instantiate(Levels[t]);
        questController = level.GetComponent<QuestController>();
        // The start light stands on the track.
        if (!StartLine)
            if (Transform* light = level.transform().Find("StartLine"))
                StartLine = light->gameObject().GetComponent<SpriteRenderer>();
    }

    // 6. Colours of the level, or of the event.
    int theme = ThemeIndex(LevelID);
    // Must come after the track is built, since TemplateIndex needed the random LevelID. The event
    // has the colours of theme 0 and its own nearest backdrop picture, BGEvent.
    if (eventRace) {
        LevelID = 0;
        theme = 0;
    }
    if (BackDrops[4]) BackDrops[4]->color = ThemeTint(theme, 4);
    if (BackDrops[5]) BackDrops[5]->color = ThemeTint(theme, 5);
    if (BackDrops[3]) BackDrops[3]->SetSprite(Sky[theme]);
    if (BackDrops[0]) BackDrops[0]->SetSprite(eventRace ? BGEvent : BG1[theme]);
    if (BackDrops[1]) BackDrops[1]->SetSprite(BG2[theme]);
    if (BackDrops[2]) BackDrops[2]->SetSprite(BG3[theme]);

    // 7. The child's truck.
    if (Trucks && truckCount > 0) {
        const Sprite* wheel = Trucks->Wheels.empty() ? nullptr
                                                     : Trucks->Wheels[std::clamp<int>(WheelID, 0, Trucks->Wheels.size() - 1)];
        // Antenna 0 and any ID outside the catalogue leave the truck with the noAntena picture.
        const Sprite* antenna = noAntena;
        if (AntenaID > 0 && AntenaID < static_cast<int>(Trucks->Antenas.size())) antenna = Trucks->Antenas[AntenaID];
        if (carController)
            carController->SetCarSprites(Trucks->carSpritesA[TruckID], Trucks->carSpritesB[TruckID],
                                         Trucks->AntenaPos[TruckID], wheel, antenna);
        if (TruckIcon) TruckIcon->SetSprite(Trucks->carSpritesB[TruckID]);

        // 8. Two different opponents, never the child's truck.
        std::vector<int> pool;
        // Leaving out the child's truck here, and erasing each pick in DressOpponent, is what
        // makes all three trucks differ.
        for (int i = 0; i < truckCount; ++i)
            if (i != TruckID) pool.push_back(i);
        DressOpponent(0, pool);
        DressOpponent(1, pool);
    }

    // 9. The balance in the star counter.
    if (starTarget && starTarget->transform().childCount() > 0)
        starTxt = starTarget->transform().GetChild(0)->gameObject().GetComponent<Text>();
    // ShowStars does nothing without starTxt, so it has to wait until the text has been fetched
    // from the counter's first child.
    ShowStars();

    // 10.
    StartRoutine(StartGame());
    StartRoutine(SetEngineVol());
}

// Takes one random truck out of the pool for opponent i and dresses it with a random wheel and
// perhaps an antenna. The pool is shared between the calls; once it is empty the opponent keeps
// the look it already has.
void GameController::DressOpponent(int i, std::vector<int>& pool) {
    if (pool.empty()) return;
    const int at = Random::Range(0, static_cast<int>(pool.size()));
    const int truck = pool[at];
    pool.erase(pool.begin() + at);
    const Sprite* antenna = noAntena;
    // One opponent in four rolls for an antenna, and a roll of 0 still means none. With 9 entries
    // in the catalogue that makes 1/4 * 8/9, or 2 in 9, with an antenna.
    if (Random::Range(0, 4) == 0 && !Trucks->Antenas.empty()) {
        // Antenna 0 means none: the catalogue's picture for it is the garage's "no antenna" icon.
        const int a = Random::Range(0, static_cast<int>(Trucks->Antenas.size()));
        if (a > 0) antenna = Trucks->Antenas[a];
    }
    const Sprite* wheel = nullptr;
    const int w = Random::Range(0, 64);
    // Rolls past the end give the last wheel: with 50 wheels, 49 … 63 all become 49. Without the
    // cap the index would leave the list.
    if (!Trucks->Wheels.empty()) wheel = Trucks->Wheels[std::min<int>(w, Trucks->Wheels.size() - 1)];
    if (opController[i])
        opController[i]->SetCarSprites(Trucks->carSpritesA[truck], Trucks->carSpritesB[truck], Trucks->AntenaPos[truck],
                                       wheel, antenna);
}

// The countdown lasts 2 + 1 + 1 + 0.5 = 4.5 seconds. Pedals pressed in that time are only
// remembered in StartGas and take effect when it ends.
Routine GameController::StartGame() {
    PlaySound(10);
    co_await WaitForSeconds(2);
    PlaySound(11);
    if (StartLine) StartLine->SetSprite(StartLineSprite[0]);
    co_await WaitForSeconds(1);
    PlaySound(12);
    if (StartLine) StartLine->SetSprite(StartLineSprite[1]);
    if (adManager) adManager->HideAd();
    co_await WaitForSeconds(1);
    PlaySound(13);
    if (StartLine) StartLine->SetSprite(StartLineSprite[2]);
    co_await WaitForSeconds(0.5f);

    // Go.
    if (StartGas != 0) SetDrivingGas(static_cast<float>(StartGas));
    if (StartGas == 1) {
        if (cameraController) cameraController->toZoom = 7;
        isGassing = true;
    } else if (cameraController) {
        cameraController->toZoom = 5;
    }
    GameStarted = true;
    for (int i = 0; i < 2; ++i)
        if (opController[i]) opController[i]->GiveGas = opGas[i];
    if (levelTxt) Destroy(&levelTxt->gameObject());
    // The text object is being destroyed, so the pointer must not outlive it.
    levelTxt = nullptr;
    // Lifts the star counter by 130 for the race; EndGame lowers it by the same amount, so the two
    // numbers belong together.
    if (starTarget) starTarget->SetAnchoredPosition(starTarget->anchoredPosition() + Vec2{0, 130});
    if (butGroup[0]) butGroup[0]->alpha = 1;
}

// Fades the engine in after 2 seconds, 0.05 a frame, so from silence it takes 20 frames. The last
// line sets exactly 1 for the case where too few frames fitted into the second.
Routine GameController::SetEngineVol() {
    co_await WaitForSeconds(2);
    if (!engineAudio) co_return;
    float elapsed = 0;
    while (elapsed < 1) {
        if (engineAudio->volume < 1) engineAudio->volume = std::min(1.f, engineAudio->volume + 0.05f);
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
    engineAudio->volume = 1;
}

// Before the start a press is only stored, and letting go stores 0. During the race it sets the
// gas, the camera zoom and isGassing, which FixedUpdate follows with the engine's pitch.
void GameController::Gas(bool SetGas) {
    if (GasBrake[0]) GasBrake[0]->SetSprite(gasSprite[SetGas ? 1 : 0]);
    if (!GameStarted) {
        StartGas = SetGas ? 1 : 0;
        return;
    }
    isGassing = SetGas;
    SetDrivingGas(SetGas ? 1.f : 0.f);
    if (cameraController) cameraController->toZoom = SetGas ? 7.f : 5.f;
}

void GameController::Brake(bool SetBrake) {
    if (GasBrake[1]) GasBrake[1]->SetSprite(brakeSprite[SetBrake ? 1 : 0]);
    if (!GameStarted) {
        // Gas and Brake share StartGas, so in the countdown the last press or release of either
        // decides.
        StartGas = SetBrake ? -1 : 0;
        return;
    }
    isGassing = false;
    SetDrivingGas(SetBrake ? -1.f : 0.f);
    if (cameraController) cameraController->toZoom = 5;
}

// Serves the horn, music and jump buttons, which each lock themselves on a press and open again
// after 1.5 seconds. The nitro button waits for its meter instead.
Routine GameController::ReEnable(int but) {
    co_await WaitForSeconds(1.5f);
    allowBut[but] = true;
    if (GameButs[but]) GameButs[but]->SetSprite(ButOnOff[0]);
}

void GameController::PlayHorn() {
    if (!GameStarted || !allowBut[0]) return;
    allowBut[0] = false;
    PlaySound(Random::Range(4, 10));
    if (GameButs[0]) GameButs[0]->SetSprite(ButOnOff[1]);
    StartRoutine(ReEnable(0));
}

void GameController::PlayMusic() {
    if (!GameStarted || !allowBut[1]) return;
    allowBut[1] = false;
    if (GameButs[1]) GameButs[1]->SetSprite(ButOnOff[1]);
    StartRoutine(ReEnable(1));
    if (musicManager) musicManager->PlayNextTrack(1);
}

void GameController::PlayJump() {
    if (!GameStarted || !allowBut[2]) return;
    allowBut[2] = false;
    PlaySound(Random::Range(1, 4));
    if (carController) carController->JumpCar();
    if (GameButs[2]) GameButs[2]->SetSprite(ButOnOff[1]);
    StartRoutine(ReEnable(2));
}

// Starts the nitro and locks its button. FixedUpdate drains the meter, ends the boost at empty and
// unlocks the button only when the meter is full again.
void GameController::RunNos() {
    if (!GameStarted || !allowBut[3]) return;
    if (VibeOn == 1) Vibration::Vibrate();
    if (NosImg) NosImg->color = {0, 1, 0, 1};
    if (carController) carController->ApplyNos(true);
    NosRunning = true;
    allowBut[3] = false;
    PlaySound(15);
    if (GameButs[3]) GameButs[3]->SetSprite(ButOnOff[1]);
}

// Setting GameOver keeps FixedUpdate from calling this again on the next step, while the truck is
// still past the line. Clearing GameStarted shuts the pedals and pause and ends the counting of
// opponents, so myPos is final when EndGame reads it.
void GameController::FinishChild() {
    isGassing = false;
    GameStarted = false;
    GameOver = true;
    SetDrivingGas(-100);
    if (cameraController) cameraController->toZoom = 6;
    PlaySound(0);
    for (auto* f : Fireworks)
        if (f) f->Play();
    if (carController) carController->ApplyNos(false);
    if (NosImg) NosImg->color = Color::White();
    StartRoutine(EndGame());
}

// Keeps the race close by choosing each opponent's gas from its distance to the child, with a
// random spread so that the two do not drive alike.
void GameController::DecideOpponents() {
    for (int i = 0; i < 2; ++i) {
        if (!opTransform[i] || !carTransform || !opController[i]) continue;
        // Positive when the opponent is ahead. 25 ahead gives gas 0.5 to 0.75; 5 behind gives 0.9
        // to 1; 20 behind gives 1 to 1.2; 40 behind gives the same and nitro as well.
        const float d = opTransform[i]->position().x - carTransform->position().x;
        float gas = Random::Range(0.9f, 1.0f);
        if (d > 50)
            gas = Random::Range(0.1f, 0.25f);
        else if (d > 20)
            gas = Random::Range(0.5f, 0.75f);
        else if (d > 10)
            gas = Random::Range(0.75f, 0.85f);
        else if (d > 0)
            gas = Random::Range(0.8f, 0.9f);
        if (d < -30) {
            gas = Random::Range(1.0f, 1.2f);
            opController[i]->RunNitro();
        } else if (d < -15) {
            gas = Random::Range(1.0f, 1.2f);
        }
        if (gas != prevGas[i]) {
            prevGas[i] = gas;
            opController[i]->GiveGas = gas;
        }
    }
}

// The order matters: the child's crossing is tested before the opponents', and the return after
// FinishChild has cleared GameStarted keeps an opponent that crosses on the same step from taking
// the place.
void GameController::FixedUpdate() {
    // 1. Engine pitch follows the pedal.
    if (engineAudio) {
        if (isGassing) {
            // The pitch rises slowly and falls fast: from 1.5 to 2.7 takes about 120 steps, and
            // back about 24.
            if (engineAudio->pitch < 2.7f) engineAudio->pitch += 0.01f;
        } else if (engineAudio->pitch > 1.5f) {
            engineAudio->pitch -= 0.05f;
        }
    }
    // 2. The child's finish comes first: on a shared step the child wins.
    if (carTransform && carTransform->position().x > kFinishX && !GameOver) FinishChild();
    // 3.
    if (GameOver && Rays) Rays->transform().SetLocalRotation(Rays->transform().localRotation() - 1);
    // 4.
    if (!GameStarted) return;
    if (!GameOver) {
        // 5. The nitro meter.
        if (NosRunning) {
            if (Nos > 0) {
                // A full meter lasts about 134 steps at 0.0075 each, and filling it again at
                // 0.0025 takes about 400.
                Nos -= 0.0075f;
                if (NosImg) NosImg->fillAmount = Nos;
            } else {
                NosRunning = false;
                if (NosImg) NosImg->color = {1, 0, 0, 1};
                if (carController) carController->ApplyNos(false);
            }
        } else if (Nos < 1) {
            Nos += 0.0025f;
            if (NosImg) NosImg->fillAmount = Nos;
        } else if (!allowBut[3]) {
            // Reached on the first step with a full meter and a locked button; unlocking it below
            // keeps the sound and the animation from repeating on every step.
            PlaySound(16);
            if (NosAnim) NosAnim->Play("NosBut");
            if (NosImg) NosImg->color = Color::White();
            allowBut[3] = true;
            if (GameButs[3]) GameButs[3]->SetSprite(ButOnOff[0]);
        }
        // 6. Opponents crossing before the child push the placing down.
        for (int i = 0; i < 2; ++i) {
            // IsFinished lets each opponent push the child down once only, though it stays beyond
            // the line for the rest of the race.
            if (IsFinished[i] || !opTransform[i] || opTransform[i]->position().x <= kFinishX) continue;
            IsFinished[i] = true;
            ++myPos;
            if (opController[i]) opController[i]->isFinished = true;
        }
    }
    // 7. Every 60 steps the opponents' gas is decided again.
    if (++Counter >= 60) {
        Counter = 0;
        DecideOpponents();
    }
}

// One call pauses and the next resumes, undoing the same steps: the advert, the engine's volume,
// the button groups and the time scale. Nothing happens in the countdown or after the finish, when
// GameStarted is false.
void GameController::PauseGame() {
    if (!GameStarted) return;
    PlaySound(14);
    if (!GamePaused) {
        if (adManager) adManager->ShowAd("Banner");
        if (engineAudio) engineAudio->volume = 0;
        GamePaused = true;
        SetGroup(0, 0, false, true);
        SetGroup(1, 0, false, true);
        SetGroup(2, 1, true, true);
        Time::SetTimeScale(0);
    } else {
        Time::SetTimeScale(1);
        if (adManager) adManager->HideAd();
        GamePaused = false;
        if (engineAudio) engineAudio->volume = 1;
        SetGroup(0, 1, true, true);
        SetGroup(1, 1, true, true);
        SetGroup(2, 0, false, false);
    }
}

const AudioClip* GameController::Tap() const { return GameSounds.size() > 14 ? GameSounds[14] : nullptr; }

// Flips the switch, changes its picture and passes the new state on, with the tap sound, to
// SoundSwitches. A saved value other than 1 counts as off, so the first press turns it on.
void GameController::SetSound() {
    SoundOn = SoundOn == 1 ? 0 : 1;
    if (ButSoundMusic[0]) ButSoundMusic[0]->SetSprite(OnOff[SoundOn == 1 ? 0 : 1]);
    SoundSwitches::SetSound(SoundOn == 1, audioSource, Tap());
}

void GameController::SetMusic() {
    MusicOn = MusicOn == 1 ? 0 : 1;
    if (ButSoundMusic[1]) ButSoundMusic[1]->SetSprite(OnOff[MusicOn == 1 ? 0 : 1]);
    if (musicBut) musicBut->SetActive(MusicOn == 1);
    SoundSwitches::SetMusic(MusicOn == 1, audioSource, Tap());
}

void GameController::GoToMenu() {
    // Without a menu in the build the race stays paused behind its pause menu.
    if (!SceneChange::CanOpen("Menu")) return;
    PlaySound(14);
    // The time scale belongs to the whole program, so a menu opened from the pause would otherwise
    // stand still too.
    Time::SetTimeScale(1);
    SceneManager::LoadScene("Menu");
}

// Changes the balance in memory and on the counter; EndGame writes it to the saved data.
void GameController::AddStar(int Amt) {
    Stars = SaturatingAdd(Stars, Amt);
    ShowStars();
}

void GameController::KeyboardPedals() {
    // The desktop's keys press the same buttons as the fingers do.
    if (Input::GetKeyDown(Key::Right) || Input::GetKeyDown(Key::D)) Gas(true);
    if (Input::GetKeyUp(Key::Right) || Input::GetKeyUp(Key::D)) Gas(false);
    if (Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::A)) Brake(true);
    if (Input::GetKeyUp(Key::Left) || Input::GetKeyUp(Key::A)) Brake(false);
    // The pedal keys are read before this test so that a key let go during the pause still
    // releases its pedal; otherwise the truck would drive on by itself after the pause.
    if (GamePaused) return;
    if (Input::GetKeyDown(Key::Space)) PlayJump();
    if (Input::GetKeyDown(Key::N)) RunNos();
    if (Input::GetKeyDown(Key::H)) PlayHorn();
}

void GameController::Update() {
    KeyboardPedals();
    if (Input::GetKeyDown(Key::P)) PauseGame();
    if (SceneChange::BackKeyPressed()) PauseGame();
}

// Fades the race's buttons for a second, then books everything the finish earns in one batch,
// shows the banner and leaves for the next scene six seconds later.
Routine GameController::EndGame() {
    // 1–3. The buttons fade while the star counter comes back down.
    const Vec2 start = starTarget ? starTarget->anchoredPosition() : Vec2{};
    const Vec2 end{start.x, start.y - 130};
    float t = 0;
    while (t < 1) {
        for (int i = 0; i < 2; ++i)
            if (butGroup[i]) butGroup[i]->alpha = 1 - t;
        if (starTarget) starTarget->SetAnchoredPosition(Vec2::Lerp(start, end, mathf::Clamp01(t)));
        t += Time::deltaTime();
        co_await NextFrame();
    }
    // The loop ends once t has reached 1, and its last drawn frame was a little short of that, so
    // the groups are set to 0 here.
    for (int i = 0; i < 2; ++i)
        if (butGroup[i]) butGroup[i]->alpha = 0;

    // Asked of EventCar, because an event race holds LevelID at 0: without this test it would
    // change level 0's ribbon and the saved level.
    const bool eventRace = EventCar >= 0;
    {
        // Everything the finish pays lands together, in one sync to the disk.
        const PrefsBatch batch;
        // 4. Cups, coins and the win's quest count.
        if (myPos == 1) {
            if (!eventRace) {
                GoldCups = SaturatingAdd(GoldCups, 1);
                // Five wins fill the cup row and the fifth pays a coin. A count of 4 becomes 5 and
                // pays; the next win makes 6, which starts again at 1. A saved -3 becomes -2 and
                // then 1.
                if (GoldCups == 5) {
                    Coins = SaturatingAdd(Coins, 1);
                    PlayerPrefs::SetInt("Coins", Coins);
                }
                if (GoldCups >= 6) GoldCups = 1;  // odd saved counts start a fresh cycle too
                if (GoldCups < 1) GoldCups = 1;
                PlayerPrefs::SetInt("GoldCups", GoldCups);
                if (FinalCup) FinalCup->Play("FinalCup1-" + std::to_string(GoldCups));
            } else if (FinalCup) {
                FinalCup->Play("FinalCupEvent");
            }
            // Has to come before SaveQuests below, or this win would be missing from the saved
            // quests.
            if (questController) questController->AddItem(0);
        } else if (!eventRace && FinalCup) {
            FinalCup->Play("FinalCup" + std::to_string(myPos));
        }
        // 5.
        if (questController) questController->SaveQuests();
        // 6. Statistics.
        auto bump = [this](size_t i) { RaceStats[i] = std::to_string(SaturatingAdd(ParseCount(RaceStats[i]), 1)); };
        // Entry 0 counts the races, and entries 1 … 3 the first, second and third places.
        bump(0);
        if (myPos >= 1 && myPos <= 3) bump(static_cast<size_t>(myPos));
        // 7. Ribbons and the next level, or the event's win.
        if (!eventRace) {
            if (LevelID >= 0 && LevelID < kLevelEntries) {
                std::string& entry = LevelSplit[LevelID];
                // A "4" is read as no ribbon yet; left alone it would beat every ribbon, the best
                // being 3.
                if (entry == "4") entry = "0";
                // First place gives 3, second 2 and third 1. Only a better ribbon replaces the
                // saved one: a second place on a level holding "3" changes nothing.
                const int ribbon = 4 - myPos;
                if (ParseCount(entry) < ribbon) {
                    entry = std::to_string(ribbon);
                    LevelString = JoinList(std::vector<std::string>(LevelSplit.begin(), LevelSplit.begin() + kLevelEntries));
                    PlayerPrefs::SetString("LevelString", LevelString);
                }
            }
            // The next level opens whatever the placing was. After level 53 comes 54, which goes
            // back to 0, as does a saved ID far below zero.
            LevelID = LevelID + 1 >= kLevels || LevelID + 1 < 0 ? 0 : LevelID + 1;
            PlayerPrefs::SetInt("LevelID", LevelID);
        } else if (myPos == 1) {
            const int wins = PlayerPrefs::GetInt("EventWins", 0);
            // Wins are counted up to 50: 49 still becomes 50, and later wins leave both the count
            // and EventPrize as they are.
            if (wins <= 49) {
                PlayerPrefs::SetInt("EventWins", SaturatingAdd(wins, 1));
                PlayerPrefs::SetInt("EventPrize", 1);
            }
        }
        // 8, 9.
        PlayerPrefs::SetString("RaceStats", JoinList({RaceStats[0], RaceStats[1], RaceStats[2], RaceStats[3]}));
        PlayerPrefs::SetInt("Stars", Stars);
    }
    // 10, 11.
    if (adManager) adManager->ShowAd("Banner");
    co_await WaitForSeconds(6);
    SceneManager::LoadScene("Balloon");
}

}  // namespace game
