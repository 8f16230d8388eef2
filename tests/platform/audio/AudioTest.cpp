// Clips, sources and the two-group mixer, heard through the loopback device.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Signal.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"

using namespace platform;
using namespace audiotest;

namespace {

// At the 44100 Hz the loopback mixes, one such frame is exactly 735 samples, so frame counts
// convert to sample counts without rounding.
constexpr double kFrame = 1.0 / 60.0;

// Each test builds its sources in a fresh empty scene and judges them by the samples the loopback
// returns. Sources hold plain pointers to their clips, so a test keeps its clip alive for as long
// as it expects to hear it.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Clears what an earlier test in the same process may have left, before the device starts
        // and a new scene is loaded.
        SceneManager::Shutdown(true);
        MainLoop::Reset();
        ASSERT_TRUE(AudioEngine::Start({.device = AudioDeviceKind::Loopback}));
        ASSERT_TRUE(AudioEngine::IsLoopback());
        // Sources need a live object; an empty scene gives them one.
        SceneManager::Register("Empty", [](Scene&) {});
        SceneManager::LoadScene("Empty");
        // One frame runs after the load, so test bodies start with an active scene to create
        // objects in. It also renders sound, which is why later frame counts are taken as
        // differences.
        MainLoop::RunFrame(kFrame);
    }
    void TearDown() override {
        // The scene goes first, so its sources are torn down while the engine is still running.
        SceneManager::Shutdown(true);
        AudioEngine::Shutdown();
    }

    // A mono sine. At the default amplitude two of them in phase peak at 0.5, so tests that add
    // tones stay clear of full scale and the sums are not clipped.
    static std::unique_ptr<AudioClip> Tone(double hz, double seconds, float amplitude = 0.25f) {
        auto s = Sine(hz, seconds, amplitude);
        return AudioClip::FromSamples("tone", s, 1, kRate);
    }
    static AudioSource& NewSource(const std::string& name, const AudioClip* clip = nullptr) {
        return SceneManager::ActiveScene().CreateObject(name).AddComponent<AudioSource>(clip);
    }
    // The left channel of `frames`, after `settle` frames that let gain changes finish their ramp.
    static std::vector<float> Listen(int frames, int settle = 2048) {
        AudioEngine::RenderLoopback(settle);
        return Left(AudioEngine::RenderLoopback(frames));
    }
};

// Levels are compared as ratios to a tone at 0 dB, so the result does not depend on how the device
// spreads a mono clip over two channels. The expected ratio is 10^(dB/20): -6 dB gives 0.501 and
// -12 dB gives 0.251.
TEST_F(AudioTest, GroupLevelsFollowDecibelsForSourcesOldAndNew) {
    auto tone = Tone(440, 2.0);
    struct Case {
        AudioMixerGroup group;
        float dB;
        double expectedRatio;  // of the level at 0 dB
    };
    const Case cases[] = {
        {AudioMixerGroup::Sound, 0.f, 1.0},     {AudioMixerGroup::Sound, -6.f, 0.501},
        {AudioMixerGroup::Sound, -20.f, 0.1},   {AudioMixerGroup::Music, -80.f, 0.0001},
        {AudioMixerGroup::Sound, -80.f, 0.0001}, {AudioMixerGroup::Music, -12.f, 0.251},
    };
    double reference = 0;
    {
        auto& s = NewSource("reference", tone.get());
        s.loop = true;
        s.Play();
        reference = Rms(Listen(8192));
        // Left looping, the reference would be mixed into each later measurement.
        s.Stop();
    }
    ASSERT_GT(reference, 0.05);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.group)) + " at " + std::to_string(c.dB) + " dB");
        // Puts the groups back to their starting levels, so that a case does not inherit the one
        // before it and the first source starts unattenuated.
        AudioMixer::Reset();
        auto& before = NewSource("before", tone.get());
        before.group = c.group;
        before.loop = true;
        before.Play();
        // Set after Play on purpose: the change has to reach a voice that is already sounding.
        AudioMixer::SetFloat(ToString(c.group), c.dB);
        double level = Rms(Listen(8192));
        EXPECT_NEAR(level / reference, c.expectedRatio, 0.01);
        // The ratio's tolerance of 0.01 would let through a level a hundred times too high at -80
        // dB, so silence gets an absolute limit as well.
        if (c.dB <= -80.f) {
            EXPECT_LT(level, 1e-4);  // silence, for every purpose
        }
        before.Stop();

        // A source that starts after the change plays at the group's level too.
        auto& after = NewSource("after", tone.get());
        after.group = c.group;
        after.loop = true;
        after.Play();
        EXPECT_NEAR(Rms(Listen(8192)) / reference, c.expectedRatio, 0.01);
        after.Stop();
    }
}

// Both tones play together, so a level applied to the wrong group would show up as the wrong tone
// missing. Names other than a group's own, such as "Master", are refused with false.
TEST_F(AudioTest, ASilencedGroupLeavesTheOtherGroupAlone) {
    // Whole cycles in the window (100 and 25 samples), so one tone does not leak into the other's bin.
    auto low = Tone(441, 2.0), high = Tone(1764, 2.0);
    auto& sound = NewSource("sound", low.get());
    auto& music = NewSource("music", high.get());
    music.group = AudioMixerGroup::Music;
    sound.loop = music.loop = true;
    sound.Play();
    music.Play();
    AudioMixer::SetFloat("Music", -80);
    // 16000 samples hold 160 whole cycles of 441 Hz and 640 of 1764 Hz.
    auto heard = Listen(16000);
    EXPECT_GT(ToneLevel(heard, 441), 0.1);
    EXPECT_LT(ToneLevel(heard, 1764), 1e-4);
    float dB = 0;
    ASSERT_TRUE(AudioMixer::GetFloat("Music", dB));
    EXPECT_FLOAT_EQ(dB, -80.f);
    EXPECT_FALSE(AudioMixer::SetFloat("Master", 0.f));
    EXPECT_FALSE(AudioMixer::GetFloat("Master", dB));
}

// Measured by zero crossings, which depend on the frequency and not on the level. At pitch 2.7 the
// 440 Hz tone should be heard at 1188 Hz, give or take 1%.
TEST_F(AudioTest, PitchScalesTheTonesFrequency) {
    auto tone = Tone(440, 4.0);
    for (float pitch : {0.5f, 1.f, 2.f, 2.7f}) {
        SCOPED_TRACE(pitch);
        auto& s = NewSource("engine", tone.get());
        s.loop = true;
        s.pitch = pitch;
        s.Play();
        EXPECT_NEAR(ZeroCrossingHz(Listen(22050)), 440.0 * pitch, 440.0 * pitch * 0.01);
        // A second tone in the mix would add crossings of its own and spoil the next case's count.
        s.Stop();
    }
}

TEST_F(AudioTest, PitchChangedWhilePlayingTakesEffect) {
    auto tone = Tone(440, 4.0);
    auto& s = NewSource("engine", tone.get());
    s.loop = true;
    s.Play();
    // A quarter of a second holds 110 cycles at 440 Hz, and one cycle more or less is 4 Hz, so the
    // tolerance allows for about one miscounted cycle.
    EXPECT_NEAR(ZeroCrossingHz(Listen(11025)), 440.0, 5.0);
    s.pitch = 2.f;  // picked up by the next sync, as at the end of a frame
    EXPECT_NEAR(ZeroCrossingHz(Listen(11025)), 880.0, 9.0);
}

TEST_F(AudioTest, OneShotsOverlapAndSum) {
    auto a = Tone(440, 1.0), b = Tone(660, 1.0);
    auto& s = NewSource("taps");
    s.PlayOneShot(a.get());
    s.PlayOneShot(b.get());
    // Voices are counted before anything is rendered: each one-shot takes its own voice as soon as
    // it is called.
    EXPECT_EQ(AudioEngine::ActiveVoices(), 2);
    EXPECT_FALSE(s.isPlaying());  // one-shots are not the source's own clip
    auto both = Left(AudioEngine::RenderLoopback(8192));
    double la = ToneLevel(both, 440), lb = ToneLevel(both, 660);
    EXPECT_GT(la, 0.05);
    EXPECT_NEAR(lb / la, 1.0, 0.05);

    // Disabling the source ends its one-shots too and gives their voices back at once, without
    // waiting for a frame.
    s.SetEnabled(false);
    EXPECT_EQ(AudioEngine::ActiveVoices(), 0);

    // The same tone twice at once is twice as loud as once; a volume scale of one half, half.
    auto once = [&](std::initializer_list<float> scales) {
        auto& src = NewSource("again");
        for (float k : scales) src.PlayOneShot(a.get(), k);
        double level = Rms(Left(AudioEngine::RenderLoopback(4096)));
        src.SetEnabled(false);
        return level;
    };
    double single = once({1.f});
    // The two shots start on the same sample and so are in phase: their amplitudes add and the RMS
    // doubles. Shots started apart would not add up so neatly.
    EXPECT_NEAR(once({1.f, 1.f}) / single, 2.0, 0.02);
    EXPECT_NEAR(once({0.5f}) / single, 0.5, 0.02);
}

TEST_F(AudioTest, OneShotDoesNotInterruptTheMainClip) {
    auto music = Tone(330, 3.0), tap = Tone(990, 0.1);
    auto& s = NewSource("both", music.get());
    s.Play();
    s.PlayOneShot(tap.get());
    // The tap lasts 0.1 s, or 4410 samples, so a window of 4096 ends while it is still sounding.
    auto heard = Left(AudioEngine::RenderLoopback(4096));
    EXPECT_GT(ToneLevel(heard, 330), 0.05);
    EXPECT_GT(ToneLevel(heard, 990), 0.05);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioTest, FramesRenderInStepWithTheFrameClock) {
    int64_t before = AudioEngine::FramesRendered();
    for (int i = 0; i < 60; ++i) MainLoop::RunFrame(kFrame);
    // 60 frames of 735 samples make exactly one second.
    EXPECT_EQ(AudioEngine::FramesRendered() - before, 44100);
}

// The clip lasts 0.5 s, which is 30 frames at pitch 1 and 15 at pitch 2, where it is used up twice
// as fast. One frame of slack covers an end that falls on a frame's edge.
TEST_F(AudioTest, IsPlayingEndsAfterTheClipsLengthOfGameTime) {
    struct Case {
        float pitch;
        bool loop;
        int framesUntilQuiet;  // of 1/60 s; -1 never
    };
    auto clip = Tone(440, 0.5);
    for (Case c : {Case{1.f, false, 30}, Case{2.f, false, 15}, Case{1.f, true, -1}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << (c.loop ? " looping" : ""));
        auto& s = NewSource("one", clip.get());
        s.pitch = c.pitch;
        s.loop = c.loop;
        s.Play();
        int frames = 0;
        // The cap keeps a looping voice from running the test forever; its 120 frames are two
        // seconds, enough for four passes of the clip.
        while (s.isPlaying() && frames < 120) {
            MainLoop::RunFrame(kFrame);
            ++frames;
        }
        if (c.framesUntilQuiet < 0) {
            EXPECT_TRUE(s.isPlaying());
        } else {
            EXPECT_NEAR(frames, c.framesUntilQuiet, 1);
            EXPECT_FALSE(s.isPlaying());
        }
        s.Stop();
        EXPECT_FALSE(s.isPlaying());
    }
    MainLoop::RunFrame(kFrame);
    EXPECT_EQ(AudioEngine::ActiveVoices(), 0);  // finished voices were handed back
}

TEST_F(AudioTest, PlayRestartsFromTheBeginning) {
    auto clip = Tone(440, 2.0);
    auto& s = NewSource("one", clip.get());
    s.Play();
    for (int i = 0; i < 30; ++i) MainLoop::RunFrame(kFrame);
    // 30 frames are half a second, and the tolerance is a little over one frame.
    EXPECT_NEAR(s.time(), 0.5, 0.02);
    s.Play();
    EXPECT_LT(s.time(), 0.01);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioTest, DestroyedDisabledOrUnloadedSourcesFallSilent) {
    auto clip = Tone(440, 5.0);
    struct Case {
        const char* how;
        // A plain function pointer, so the actions capture nothing and reach all they need through
        // the object.
        void (*act)(GameObject&);
    };
    const Case cases[] = {
        {"destroyed", [](GameObject& g) { Destroy(&g); }},
        {"parent destroyed", [](GameObject& g) { Destroy(&g.transform().parent()->gameObject()); }},
        {"deactivated", [](GameObject& g) { g.SetActive(false); }},
        {"component disabled", [](GameObject& g) { g.GetComponent<AudioSource>()->SetEnabled(false); }},
        {"scene unloaded", [](GameObject&) { SceneManager::LoadScene("Empty"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto& parent = SceneManager::ActiveScene().CreateObject("holder");
        auto& obj = SceneManager::ActiveScene().CreateObject("player", &parent);
        auto& s = obj.AddComponent<AudioSource>(clip.get());
        s.loop = true;
        s.Play();
        // Adds a second voice, since each action must silence the one-shot as well as the looping
        // clip. The clip is long enough that neither would end by itself here.
        s.PlayOneShot(clip.get());
        MainLoop::RunFrame(kFrame);
        ASSERT_GT(Rms(Left(AudioEngine::RenderLoopback(1024))), 0.05);
        c.act(obj);
        // The frame gives destruction and scene loading the chance to complete before silence is
        // checked.
        MainLoop::RunFrame(kFrame);
        // No settling time: the sound must be gone from the first sample, with no tail.
        EXPECT_LT(Rms(Listen(4096, 0)), 1e-6);
        EXPECT_EQ(AudioEngine::ActiveVoices(), 0);
        // When the parent was destroyed or the scene unloaded, the holder is already gone and the
        // reference must not be used. In the other cases it is still there and is removed, so the
        // next round finds no second holder.
        if (SceneManager::ActiveScene().FindByPath("holder", true)) Destroy(&parent);
        MainLoop::RunFrame(kFrame);
    }
}

TEST_F(AudioTest, APersistentSourcePlaysOnAcrossSceneLoads) {
    auto clip = Tone(440, 5.0);
    auto& obj = SceneManager::ActiveScene().CreateObject("music");
    // Without this the load below would take the source with the old scene, as the "scene
    // unloaded" case above shows.
    DontDestroyOnLoad(obj);
    auto& s = obj.AddComponent<AudioSource>(clip.get());
    s.Play();
    SceneManager::LoadScene("Empty");
    MainLoop::RunFrame(kFrame);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_GT(Rms(Left(AudioEngine::RenderLoopback(2048))), 0.05);
}

TEST_F(AudioTest, PlayOnAwakeStartsWithTheSceneUnlessDisabled) {
    // Static, so that the scene's builder can reach it without a capture and no reference to a
    // dead local stays behind in the registered function.
    static std::unique_ptr<AudioClip> clip;
    clip = Tone(440, 5.0);
    SceneManager::Register("Awake", [](Scene& scene) {
        auto& on = scene.CreateObject("on").AddComponent<AudioSource>(clip.get());
        on.playOnAwake = true;
        auto& off = scene.CreateObject("off").AddComponent<AudioSource>(clip.get());
        off.playOnAwake = true;
        // Disabled while the scene is still being built, before its first frame, so playOnAwake
        // must not win over it.
        off.SetEnabled(false);
        scene.CreateObject("quiet").AddComponent<AudioSource>(clip.get());
    });
    SceneManager::LoadScene("Awake");
    MainLoop::RunFrame(kFrame);
    auto playing = [](const char* name) {
        return SceneManager::ActiveScene().FindByPath(name, true)->GetComponent<AudioSource>()->isPlaying();
    };
    EXPECT_TRUE(playing("on"));
    EXPECT_FALSE(playing("off"));
    EXPECT_FALSE(playing("quiet"));
    // The sources go before the clip they point to, and the static clip is freed here while the
    // engine still runs, not at process exit.
    SceneManager::Shutdown(false);
    clip.reset();
}

// A failed load gives an empty clip and not null, and the second request gets the same object
// back, so callers can play the result unchecked and the log is not flooded.
TEST_F(AudioTest, AMissingClipIsSaidOnceAndStaysSilent) {
    Log::Clear();
    const AudioClip* a = AudioClip::Load("nowhere/none");
    const AudioClip* b = AudioClip::Load("nowhere/none");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a->empty());
    EXPECT_EQ(a->length(), 0.f);
    int said = 0;
    for (auto& line : Log::Lines()) said += line.find("nowhere/none") != std::string::npos;
    EXPECT_EQ(said, 1);
    auto& s = NewSource("tap", a);
    s.Play();
    s.PlayOneShot(a);
    // Null is accepted like an empty clip: neither takes a voice.
    s.PlayOneShot(nullptr);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(AudioEngine::ActiveVoices(), 0);
    EXPECT_LT(Rms(Left(AudioEngine::RenderLoopback(1024))), 1e-6);
}

TEST_F(AudioTest, AClipGoingAwayStopsWhatPlaysIt) {
    auto clip = Tone(440, 5.0);
    auto& s = NewSource("one", clip.get());
    s.Play();
    s.PlayOneShot(clip.get());
    // Both the main clip and the one-shot are sounding now. The checks below run no frame first,
    // so the voices must be stopped by the time the clip's destruction returns.
    clip.reset();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(AudioEngine::ActiveVoices(), 0);
    EXPECT_LT(Rms(Left(AudioEngine::RenderLoopback(1024))), 1e-6);
}

TEST_F(AudioTest, ReopeningTheDeviceKeepsClipsPlayable) {
    auto clip = Tone(440, 5.0);
    auto& s = NewSource("one", clip.get());
    s.Play();
    AudioEngine::Shutdown();
    EXPECT_FALSE(s.isPlaying());
    // The clip was made before the old device closed and is not rebuilt here, so playing it again
    // must work from what the clip itself kept.
    ASSERT_TRUE(AudioEngine::Start());
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_GT(Rms(Left(AudioEngine::RenderLoopback(2048))), 0.05);
}

TEST_F(AudioTest, OddSettingsAreKeptInRange) {
    auto clip = Tone(440, 5.0);
    auto& s = NewSource("odd", clip.get());
    s.loop = true;
    s.Play();
    double normal = Rms(Listen(4096));
    s.volume = 7.f;  // no louder than full
    EXPECT_NEAR(Rms(Listen(4096)) / normal, 1.0, 0.01);
    // NaN compares false with every number, so a simple range clamp can let it through; here it
    // must come out as silence.
    s.volume = std::nanf("");
    EXPECT_LT(Rms(Listen(4096)), 1e-6);
    s.volume = 1.f;
    s.pitch = -3.f;  // stalls rather than breaking the voice
    // Rendered for its effect alone: the bad pitch has to reach the voice before it is put right,
    // or the recovery would prove nothing.
    Listen(4096);
    s.pitch = 1.f;
    EXPECT_NEAR(ZeroCrossingHz(Listen(11025)), 440.0, 5.0);
    EXPECT_FALSE(AudioMixer::SetFloat("Sound", std::nanf("")));
}

TEST_F(AudioTest, ClipsComeFromTheManifest) {
    // The process id keeps tests running side by side out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("brum-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "audio/ui");
    WriteWav(dir / "audio/ui/beep.wav", Sine(880, 0.25), 1);
    std::vector<float> stereo;
    // The right side is the left negated. Mixing the two sides into one would cancel to silence,
    // so a lost channel cannot go unnoticed.
    for (float v : Sine(220, 0.5)) stereo.insert(stereo.end(), {v, -v});
    WriteWav(dir / "audio/ui/loop.wav", stereo, 2);
    std::ofstream(dir / "audio/junk.wav") << "not a sound";
    std::ofstream(dir / "audio/manifest.json") << R"({"clips": {
        "ui/beep": {"file": "ui/beep.wav", "seconds": 0.25, "loop": false},
        "ui/loop": {"file": "ui/loop.wav", "seconds": 0.5, "loop": true},
        "ui/junk": {"file": "junk.wav", "seconds": 1, "loop": false},
        "ui/gone": {"file": "ui/gone.wav", "seconds": 1, "loop": false},
        "ui/odd": {"file": 12}}})";
    std::ofstream(dir / "broken.json") << "{\"clips\": [1, 2";
    const auto manifest = dir / "audio/manifest.json";

    // File names in the manifest are relative to its own folder: "ui/beep.wav" is found under
    // "audio".
    auto beep = AudioClip::FromManifest(manifest, "ui/beep");
    EXPECT_EQ(beep->channels(), 1);
    EXPECT_EQ(beep->frequency(), kRate);
    EXPECT_NEAR(beep->length(), 0.25, 1e-4);
    EXPECT_FALSE(beep->loopHint());
    auto loop = AudioClip::FromManifest(manifest, "ui/loop");
    EXPECT_EQ(loop->channels(), 2);
    EXPECT_NEAR(loop->length(), 0.5, 1e-4);
    EXPECT_TRUE(loop->loopHint());

    // What it plays is what the file holds: 880 Hz; the stereo clip keeps its sides apart.
    auto& s = NewSource("beep", beep.get());
    s.Play();
    EXPECT_NEAR(ZeroCrossingHz(Left(AudioEngine::RenderLoopback(8192))), 880.0, 9.0);
    // The beep has 11025 samples and 8192 were rendered, so the clip is swapped while the source
    // is still playing.
    s.SetClip(loop.get());
    s.Play();
    auto lr = AudioEngine::RenderLoopback(8192);
    double corr = 0;
    // Opposite sides give a negative sum of products; equal sides would give a positive one and
    // silence zero, so both would fail.
    for (size_t i = 0; i + 1 < lr.size(); i += 2) corr += double(lr[i]) * lr[i + 1];
    EXPECT_LT(corr, 0.0);  // right is the left turned over, as written

    // Four ways to fail: a file that is not sound, a listed file that does not exist, a file name
    // of the wrong type, and a name not in the manifest. Each must give an empty clip, not null
    // and not an exception.
    for (const char* name : {"ui/junk", "ui/gone", "ui/odd", "ui/unlisted"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(AudioClip::FromManifest(manifest, name)->empty());
    }
    EXPECT_TRUE(AudioClip::FromManifest(dir / "broken.json", "ui/beep")->empty());
    EXPECT_TRUE(AudioClip::FromManifest(dir / "none.json", "ui/beep")->empty());
    s.Stop();
    std::filesystem::remove_all(dir);
}

}  // namespace
