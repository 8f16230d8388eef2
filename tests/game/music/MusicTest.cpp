// The music player and the sound and music switches, listened to through the loopback render.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Scenes/MusicPlayerTemplate.h"
#include "Scripts/MusicManager.h"
#include "Scripts/SoundSwitches.h"
#include "Signal.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"

using namespace platform;
using namespace audiotest;
using game::MusicManager;
using game::SoundSwitches;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrameSamples = 735;  // 44100 / 60
// Whole cycles in every window of 100 samples, so the tracks never blur into each other.
constexpr double kTrackHz[3] = {441, 882, 1323};
constexpr double kTapHz = 2205;

// A fresh settings store behind PlayerPrefs.
class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brum-music-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        store_ = SettingsStore::Open(dir_);
        PlayerPrefs::Use(store_.get());
    }
    ~TempStore() {
        PlayerPrefs::Use(nullptr);
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    SettingsStore* operator->() { return store_.get(); }

private:
    std::filesystem::path dir_;
    std::unique_ptr<SettingsStore> store_;
};

// What a screen with switches holds: a tap source.
struct Screen : Behaviour {
    AudioSource* tapSource = nullptr;
    const AudioClip* tap = nullptr;
};

// The menu's part in the music: start it when it opens with music on.
struct MenuStandIn : Behaviour {
    void Start() override {
        if (!SoundSwitches::MusicOn()) return;
        if (auto* player = SoundSwitches::FindMusicPlayer()) player->PlayMusic();
    }
};

class MusicTest : public ::testing::Test {
protected:
    static inline MusicTest* self = nullptr;
    TempStore store;
    std::vector<std::unique_ptr<AudioClip>> tracks;
    std::unique_ptr<AudioClip> tapClip;

    void SetUp() override {
        self = this;
        Log::SetEcho(false);
        SceneManager::Shutdown(true);
        RoutineRunner::Clear();
        MainLoop::Reset();
        Time::SetTimeScale(1);
        ASSERT_TRUE(AudioEngine::Start({.device = AudioDeviceKind::Loopback}));
        for (double hz : kTrackHz) tracks.push_back(AudioClip::FromSamples("track", Sine(hz, 3.0), 1, kRate));
        tapClip = AudioClip::FromSamples("tap", Sine(kTapHz, 0.1), 1, kRate);
        // The start-up screen places the player; so, in this test, does the menu (the twin that goes).
        SceneManager::Register("Init", [](Scene& s) { self->PlaceScreen(s, false); });
        SceneManager::Register("Menu", [](Scene& s) { self->PlaceScreen(s, true); });
        SceneManager::Register("Game", [](Scene& s) {
            auto& screen = s.CreateObject("Screen").AddComponent<Screen>();
            screen.tapSource = &screen.gameObject().AddComponent<AudioSource>();
            screen.tap = self->tapClip.get();
        });
    }
    void TearDown() override {
        SceneManager::Shutdown(true);
        RoutineRunner::Clear();
        AudioEngine::Shutdown();
        Time::SetTimeScale(1);
        tracks.clear();
        self = nullptr;
    }

    void PlaceScreen(Scene& s, bool menu) {
        auto& player = game::MakeMusicPlayer(s);
        auto* m = player.GetComponent<MusicManager>();
        // The real tracks swapped for three tones we can tell apart.
        m->musicClip = {tracks[0].get(), tracks[1].get(), tracks[2].get()};
        m->audioSource->SetClip(tracks[0].get());
        auto& screen = s.CreateObject("Screen").AddComponent<Screen>();
        screen.tapSource = &screen.gameObject().AddComponent<AudioSource>();
        screen.tap = tapClip.get();
        if (menu) screen.gameObject().AddComponent<MenuStandIn>();
    }

    // The load lands at the end of a frame; the new screen's Start runs in the next one.
    static void Load(const std::string& scene) {
        SceneManager::LoadScene(scene);
        MainLoop::RunFrame(kFrame);
        MainLoop::RunFrame(kFrame);
    }
    static void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) MainLoop::RunFrame(kFrame);
    }
    // Plays on for `seconds` and returns what was heard (left channel).
    static std::vector<float> Hear(double seconds) {
        AudioEngine::TakeCapture();
        AudioEngine::SetCapture(true);
        Run(seconds);
        return Left(AudioEngine::TakeCapture());
    }
    // The track that sounds in the window, or -1 for silence.
    static int TrackHeard(const std::vector<float>& x) {
        int best = -1;
        double level = 0.01;
        for (int i = 0; i < 3; ++i)
            if (double l = ToneLevel(x, kTrackHz[i]); l > level) {
                level = l;
                best = i;
            }
        return best;
    }
    static MusicManager& Player() {
        auto* m = SoundSwitches::FindMusicPlayer();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    static Screen& TheScreen() {
        return *SceneManager::ActiveScene().FindByPath("Screen", true)->GetComponent<Screen>();
    }
    static void SwitchMusic(bool on) { SoundSwitches::SetMusic(on, TheScreen().tapSource, TheScreen().tap); }
    static void SwitchSound(bool on) { SoundSwitches::SetSound(on, TheScreen().tapSource, TheScreen().tap); }
    static float MixerDb(const char* group) {
        float dB = 1;
        EXPECT_TRUE(AudioMixer::GetFloat(group, dB));
        return dB;
    }
};

TEST_F(MusicTest, ThePlayerFromTheTemplate) {
    Load("Init");
    auto* obj = GameObject::FindWithTag("Music");
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(&obj->scene(), &SceneManager::PersistentScene());
    auto* source = obj->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->group, AudioMixerGroup::Music);
    EXPECT_FALSE(source->isPlaying());  // silent until the menu starts it

    // The template's own clips are the built tracks, by name.
    Scene scratch("scratch");
    auto& fresh = game::MakeMusicPlayer(scratch);
    auto* m = fresh.GetComponent<MusicManager>();
    ASSERT_EQ(m->musicClip.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m->musicClip[i]->name(), "music/track" + std::to_string(i));
    EXPECT_EQ(m->audioSource->clip(), m->musicClip[0]);
    EXPECT_EQ(m->audioSource, fresh.GetComponent<AudioSource>());
    EXPECT_EQ(m->MusicID, 0);
    EXPECT_TRUE(m->StartMusic);
}

TEST_F(MusicTest, TheBuiltTracksPlayThroughTheTemplatesPlayer) {
    Scene scratch("scratch");
    auto* m = game::MakeMusicPlayer(scratch).GetComponent<MusicManager>();
    for (const AudioClip* clip : m->musicClip) {
        SCOPED_TRACE(clip->name());
        ASSERT_FALSE(clip->empty()) << "build the audio assets first";
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_TRUE(clip->loopHint());
        EXPECT_GT(clip->length(), 20.f);
        EXPECT_TRUE(clip->streamed());  // played from its file, never decoded whole
    }
    // The first track, heard through the music group of the loopback.
    Load("Init");
    Player().audioSource->SetClip(m->musicClip[0]);
    Player().PlayMusic();
    auto heard = Hear(1.0);
    EXPECT_GT(Rms(heard, kRate / 4), 0.01);
    AudioMixer::SetFloat("Music", -80);
    EXPECT_LT(Rms(Hear(0.5), kRate / 10), 1e-4);
}

TEST_F(MusicTest, PlayMusicStartsTheSceneClipOnlyOnce) {
    Load("Init");
    Load("Menu");
    MusicManager& m = Player();
    EXPECT_FALSE(m.StartMusic);
    EXPECT_EQ(TrackHeard(Hear(0.5)), 0);
    float at = m.audioSource->time();
    m.PlayMusic();
    Load("Menu");  // a second menu visit calls it again
    EXPECT_GT(m.audioSource->time(), at);  // played on, not restarted
}

TEST_F(MusicTest, NextTrackPressesGoRoundTheTracks) {
    Load("Init");
    Load("Menu");
    MusicManager& m = Player();
    for (int want : {1, 2, 0, 1}) {
        SCOPED_TRACE(want);
        m.PlayNextTrack(1);
        EXPECT_EQ(m.MusicID, want);
        Run(0.3);  // past the gap
        EXPECT_EQ(m.audioSource->clip(), tracks[want].get());
        EXPECT_EQ(TrackHeard(Hear(0.5)), want);
    }
}

TEST_F(MusicTest, ATrackChangeIsAQuarterSecondOfSilence) {
    Load("Init");
    Load("Menu");
    Run(0.5);
    AudioEngine::SetCapture(true);
    AudioEngine::TakeCapture();
    Player().PlayNextTrack(1);
    auto heard = Left(AudioEngine::TakeCapture());
    for (int i = 0; i < 40; ++i) MainLoop::RunFrame(kFrame);
    heard = Left(AudioEngine::TakeCapture());
    // Frame by frame: silent from the press for 0.25 s, then the next track.
    int silentFrames = 0;
    for (int f = 0; f < 40; ++f) {
        std::vector<float> frame(heard.begin() + f * kFrameSamples, heard.begin() + (f + 1) * kFrameSamples);
        if (Rms(frame) < 1e-4)
            ++silentFrames;
        else
            break;
    }
    EXPECT_NEAR(silentFrames, 15, 1);
    std::vector<float> after(heard.begin() + 17 * kFrameSamples, heard.end());
    EXPECT_EQ(TrackHeard(after), 1);
}

TEST_F(MusicTest, StreamedTracksChangeAfterTheGapFromTheirFirstSample) {
    // The three tones as files long enough to stream, each its own tone on the left and silence
    // on the right, so the first sample heard after the gap tells where the track started.
    auto dir = std::filesystem::temp_directory_path() / ("brum-music-stream-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<std::vector<float>> files;
    std::vector<std::unique_ptr<AudioClip>> streamed;
    for (int i = 0; i < 3; ++i) {
        std::vector<float> lr;
        for (float v : Sine(kTrackHz[i], 6.0)) lr.insert(lr.end(), {v, 0.f});
        // A step at the very start: a track that began anywhere but its first sample misses it.
        lr[0] = 0.9f;
        auto file = dir / ("track" + std::to_string(i) + ".wav");
        WriteWav(file, lr, 2);
        files.push_back(Left(lr));
        streamed.push_back(AudioClip::FromFile("music/track" + std::to_string(i), file));
        ASSERT_TRUE(streamed.back()->streamed());
    }
    Load("Init");
    MusicManager& m = Player();
    m.musicClip = {streamed[0].get(), streamed[1].get(), streamed[2].get()};
    m.audioSource->SetClip(streamed[0].get());
    Load("Menu");
    EXPECT_EQ(TrackHeard(Hear(7.0)), 0);  // across its loop seam and on
    for (int want : {1, 2, 0}) {
        SCOPED_TRACE(want);
        m.PlayNextTrack(1);
        auto heard = Hear(1.0);
        size_t first = 0;
        while (first < heard.size() && std::abs(heard[first]) < 1e-4f) ++first;
        EXPECT_NEAR(static_cast<double>(first) / kFrameSamples, 15, 1);  // the quarter-second gap
        ASSERT_LT(first + 100, heard.size());
        for (size_t i = 0; i < 100; ++i) ASSERT_NEAR(heard[first + i], files[want][i], 1e-3) << "sample " << i;
        EXPECT_EQ(TrackHeard({heard.begin() + first, heard.end()}), want);
        EXPECT_EQ(AudioEngine::ActiveVoices(), 1);  // the old track's stream is gone
    }
    SceneManager::Shutdown(true);
    streamed.clear();
    std::filesystem::remove_all(dir);
}

TEST_F(MusicTest, RapidPressesLandOnOneTrackStartedOnce) {
    Load("Init");
    Load("Menu");
    MusicManager& m = Player();
    m.PlayNextTrack(1);
    Run(0.1);
    m.PlayNextTrack(1);
    Run(0.2);
    EXPECT_FALSE(m.audioSource->isPlaying());  // the gap runs from the last press
    Run(0.1);
    EXPECT_TRUE(m.audioSource->isPlaying());
    EXPECT_EQ(m.MusicID, 2);
    float at = m.audioSource->time();
    Run(0.3);
    EXPECT_NEAR(m.audioSource->time() - at, 0.3, 0.03);  // not started over by the first press
}

TEST_F(MusicTest, MusicOffThenOnRestartsFromTheFirstTrack) {
    Load("Init");
    Load("Game");  // the race, on its second track
    MusicManager& m = Player();
    m.PlayMusic();
    m.PlayNextTrack(1);
    m.PlayNextTrack(1);
    Run(0.5);
    ASSERT_EQ(TrackHeard(Hear(0.3)), 2);

    SwitchMusic(false);
    EXPECT_FLOAT_EQ(MixerDb("Music"), -80.f);
    EXPECT_EQ(store->GetInt("MusicOn", -1), 0);
    EXPECT_FALSE(m.audioSource->isPlaying());
    EXPECT_EQ(TrackHeard(Hear(0.5)), -1);

    SwitchMusic(true);
    EXPECT_FLOAT_EQ(MixerDb("Music"), 0.f);
    EXPECT_EQ(store->GetInt("MusicOn", -1), 1);
    EXPECT_EQ(m.MusicID, 0);
    Run(0.3);
    EXPECT_EQ(TrackHeard(Hear(0.5)), 0);
}

TEST_F(MusicTest, WithMusicOffAtStartNothingStartsItUntilItIsTurnedOn) {
    store->SetInt("MusicOn", 0);
    Load("Init");
    AudioMixer::SetFloat("Music", -80);  // as the start-up screen does for a switch that is off
    Load("Menu");
    Load("Game");
    Load("Menu");
    MusicManager& m = Player();
    EXPECT_TRUE(m.StartMusic);
    EXPECT_FALSE(m.audioSource->isPlaying());
    EXPECT_EQ(TrackHeard(Hear(0.5)), -1);

    SwitchMusic(true);
    Run(0.3);
    EXPECT_TRUE(m.audioSource->isPlaying());
    EXPECT_EQ(m.audioSource->clip(), tracks[0].get());
    EXPECT_EQ(TrackHeard(Hear(0.5)), 0);
}

TEST_F(MusicTest, ASecondPlayerInALaterSceneRemovesItselfAndTheMusicPlaysOn) {
    Load("Init");
    Handle<GameObject> first(GameObject::FindWithTag("Music"));
    Load("Menu");
    first->GetComponent<MusicManager>()->PlayNextTrack(1);
    Run(1.0);
    float at = first->GetComponent<AudioSource>()->time();
    for (const char* scene : {"Menu", "Game", "Init", "Menu"}) {
        SCOPED_TRACE(scene);
        auto heard = Hear(0.0);
        SceneManager::LoadScene(scene);
        heard = Hear(0.25);
        ASSERT_TRUE(first);
        EXPECT_EQ(GameObject::FindGameObjectsWithTag("Music").size(), 1u);
        EXPECT_EQ(SoundSwitches::FindMusicPlayer(), first->GetComponent<MusicManager>());
        // No gap and no restart across the load.
        for (size_t from = 0; from + kFrameSamples <= heard.size(); from += kFrameSamples)
            ASSERT_GT(Rms(heard, from, from + kFrameSamples), 0.05) << "silent at sample " << from;
        EXPECT_EQ(TrackHeard(heard), 1);
        float now = first->GetComponent<AudioSource>()->time();
        EXPECT_NEAR(now - at, 0.25, 0.03);
        at = now;
    }
    Run(0.1);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Music").size(), 1u);
}

TEST_F(MusicTest, TurningMusicOffInsideATrackGapKeepsItOff) {
    Load("Init");
    Load("Game");
    MusicManager& m = Player();
    m.PlayMusic();
    m.PlayNextTrack(1);
    Run(0.1);
    SwitchMusic(false);
    Run(0.5);
    EXPECT_FALSE(m.audioSource->isPlaying());
}

TEST_F(MusicTest, TheMusicSwitchWorksInAPausedRace) {
    Load("Init");
    Load("Game");
    MusicManager& m = Player();
    m.PlayMusic();
    Time::SetTimeScale(0);
    SwitchMusic(false);
    SwitchMusic(true);
    Run(0.3);
    EXPECT_TRUE(m.audioSource->isPlaying());
    EXPECT_EQ(TrackHeard(Hear(0.3)), 0);
}

TEST_F(MusicTest, SwitchesSetTheMixerSaveAndTap) {
    struct Case {
        bool music;
        bool on;
        const char* group;
        float dB;
        const char* key;
        bool taps;
    };
    const Case cases[] = {
        {false, false, "Sound", -80.f, "SoundOn", false},
        {false, true, "Sound", 0.f, "SoundOn", true},
        {true, false, "Music", -80.f, "MusicOn", true},
        {true, true, "Music", 0.f, "MusicOn", true},
    };
    Load("Init");
    Load("Game");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + (c.on ? " on" : " off"));
        AudioMixer::Reset();
        if (c.music)
            SwitchMusic(c.on);
        else
            SwitchSound(c.on);
        EXPECT_FLOAT_EQ(MixerDb(c.group), c.dB);
        EXPECT_EQ(store->GetInt(c.key, -1), c.on ? 1 : 0);
        // Turning sound off taps into a silenced group, so nothing is heard either way.
        double tap = ToneLevel(Hear(0.1), kTapHz);
        if (c.taps)
            EXPECT_GT(tap, 0.02);
        else
            EXPECT_LT(tap, 1e-3);
        Run(0.5);
    }
}

TEST_F(MusicTest, OddSavedSwitchesReadAsOn) {
    struct Case {
        const char* stored;  // as text: a value of the wrong type
        int asInt;
        bool on;
    };
    for (Case c : {Case{nullptr, 0, false}, Case{nullptr, 1, true}, Case{nullptr, 7, true}, Case{"0", 0, true}}) {
        if (c.stored)
            store->SetString("MusicOn", c.stored);
        else
            store->SetInt("MusicOn", c.asInt);
        EXPECT_EQ(SoundSwitches::MusicOn(), c.on) << (c.stored ? c.stored : std::to_string(c.asInt));
    }
    EXPECT_TRUE(SoundSwitches::SoundOn());  // never saved: first launch
}

TEST_F(MusicTest, APlayerWithoutTracksOrSourceDoesNotBreak) {
    Scene& scene = SceneManager::ActiveScene();
    auto& obj = scene.CreateObject("bare");
    obj.SetTag("Music");
    auto& m = obj.AddComponent<MusicManager>();
    m.PlayMusic();
    m.PlayNextTrack(1);
    m.PlayNextTrack(0);
    m.StopMusic();
    EXPECT_EQ(m.MusicID, 0);
    Run(0.5);
    auto& source = obj.AddComponent<AudioSource>(tracks[1].get());
    m.audioSource = &source;
    m.PlayNextTrack(1);  // no tracks: the scene clip plays again
    Run(0.3);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(TrackHeard(Hear(0.3)), 1);
}

TEST_F(MusicTest, SwitchesWithoutAMusicPlayerStillSetTheMixer) {
    Load("Game");
    ASSERT_EQ(SoundSwitches::FindMusicPlayer(), nullptr);
    SwitchMusic(false);
    EXPECT_FLOAT_EQ(MixerDb("Music"), -80.f);
    SwitchMusic(true);
    EXPECT_FLOAT_EQ(MixerDb("Music"), 0.f);
    EXPECT_EQ(store->GetInt("MusicOn", -1), 1);
}


TEST_F(MusicTest, MusicTurnedOnLaterIsNotStartedOverByTheNextMenu) {
    // Off at launch, so the first menu leaves it silent; turned on in the race, it plays from the
    // first track, and the menus after that let it play on.
    store->SetInt("MusicOn", 0);
    Load("Init");
    Load("Menu");
    Load("Game");
    SwitchMusic(true);
    Run(1.0);
    MusicManager& m = Player();
    ASSERT_TRUE(m.audioSource->isPlaying());
    float at = m.audioSource->time();
    Load("Menu");
    Run(0.5);
    EXPECT_NEAR(m.audioSource->time() - at, 0.5 + 2 * kFrame, 0.03);
    EXPECT_FALSE(m.StartMusic);
    EXPECT_EQ(TrackHeard(Hear(0.3)), 0);
}
}  // namespace
