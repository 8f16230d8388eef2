// Long clips streamed from their files, heard through the loopback: the loop seam is sample-exact
// whatever the frame time or time scale, a fast pitch never runs the queue dry, the end of the file
// ends the voice, and a file that goes missing or is cut short never hangs or breaks the mix.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Signal.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"

using namespace platform;
using namespace audiotest;

namespace {

// Longer than a clip in memory may be, and no whole number of queue buffers or render blocks.
constexpr double kSeconds = 5.1;
const int64_t kFrames = std::llround(kSeconds * kRate);

// Stereo noise: any sample dropped, repeated or moved shows at once.
std::vector<float> Noise(int64_t frames, uint32_t seed) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    for (float& v : out) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<float>((seed >> 8) / 16777216.0 - 0.5);
    }
    return out;
}

class AudioStreamTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::vector<float> noise;

    void SetUp() override {
        // Any OpenAL error (a buffer freed while queued, a queue of mixed formats) stops the test
        // with SIGTRAP; read when OpenAL starts, so in a process of this test's own, as CTest runs it.
        setenv("ALSOFT_TRAP_AL_ERROR", "true", 0);
        Log::SetEcho(false);
        Log::Clear();
        SceneManager::Shutdown(true);
        MainLoop::Reset();
        Time::SetTimeScale(1);
        ASSERT_TRUE(AudioEngine::Start({.device = AudioDeviceKind::Loopback}));
        SceneManager::Register("Empty", [](Scene&) {});
        SceneManager::LoadScene("Empty");
        MainLoop::RunFrame(1.0 / 60);
        dir = std::filesystem::temp_directory_path() / ("brum-stream-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        noise = Noise(kFrames, 7);
        WriteWav(File(), noise, 2);
    }
    void TearDown() override {
        SceneManager::Shutdown(true);
        AudioEngine::Shutdown();
        AudioEngine::SetCapture(false);
        Time::SetTimeScale(1);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::filesystem::path File() const { return dir / "music.wav"; }
    std::unique_ptr<AudioClip> Clip() const { return AudioClip::FromFile("music/test", File()); }
    static AudioSource& NewSource(const AudioClip* clip, bool loop) {
        auto& s = SceneManager::ActiveScene().CreateObject("music").AddComponent<AudioSource>(clip);
        s.loop = loop;
        return s;
    }
    // What the frames of the main loop mixed over `seconds` of frames `dt` long (stereo).
    static std::vector<float> HearFrames(double seconds, double dt) {
        AudioEngine::TakeCapture();
        AudioEngine::SetCapture(true);
        for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i) MainLoop::RunFrame(dt);
        return AudioEngine::TakeCapture();
    }
    // The first frame of `heard` that is not the file played on in a loop from `fileFrame`; -1 if none.
    int64_t FirstMismatch(const std::vector<float>& heard, int64_t fileFrame = 0, int64_t upTo = -1) const {
        int64_t frames = static_cast<int64_t>(heard.size() / 2);
        if (upTo >= 0) frames = std::min(frames, upTo);
        for (int64_t i = 0; i < frames; ++i) {
            size_t at = static_cast<size_t>((fileFrame + i) % kFrames) * 2;
            if (std::abs(heard[i * 2] - noise[at]) > 1e-3f || std::abs(heard[i * 2 + 1] - noise[at + 1]) > 1e-3f)
                return i;
        }
        return -1;
    }
    static int LogLinesWith(const std::string& text) {
        int n = 0;
        for (const auto& l : Log::Lines()) n += l.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(AudioStreamTest, ALongClipStreamsAndAShortOneDoesNot) {
    auto clip = Clip();
    EXPECT_TRUE(clip->streamed());
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), kFrames);
    WriteWav(dir / "short.wav", Noise(kRate * 4, 3), 2);
    EXPECT_FALSE(AudioClip::FromFile("short", dir / "short.wav")->streamed());
}

TEST_F(AudioStreamTest, TheLoopSeamIsSampleExact) {
    struct Case {
        const char* how;
        double dt;         // frame time; 0: a few long loopback renders instead of frames
        float timeScale;   // the race's pause sets 0: music plays on
    };
    const Case cases[] = {
        {"frames at 60 Hz", 1.0 / 60, 1.f},
        {"frames at 24 Hz", 1.0 / 24, 1.f},
        {"paused race", 1.0 / 60, 0.f},
        {"long loopback renders", 0, 1.f},
    };
    auto clip = Clip();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Time::SetTimeScale(c.timeScale);
        auto& s = NewSource(clip.get(), true);
        s.Play();
        std::vector<float> heard;
        if (c.dt > 0) {
            heard = HearFrames(3.3 * kSeconds, c.dt);
        } else {
            for (int i = 0; i < 8; ++i) {
                auto part = AudioEngine::RenderLoopback(90000);
                heard.insert(heard.end(), part.begin(), part.end());
            }
        }
        int64_t heardFrames = static_cast<int64_t>(heard.size() / 2);
        ASSERT_GT(heardFrames, 3 * kFrames);
        EXPECT_EQ(FirstMismatch(heard), -1);
        EXPECT_TRUE(s.isPlaying());
        EXPECT_NEAR(s.time(), static_cast<double>(heardFrames % kFrames) / kRate, 0.03);

        // Played again, it starts over from the top of the file.
        s.Play();
        EXPECT_LT(s.time(), 0.01);
        EXPECT_EQ(FirstMismatch(AudioEngine::RenderLoopback(kRate)), -1);
        Destroy(&s.gameObject());
        MainLoop::RunFrame(1.0 / 60);
        EXPECT_EQ(AudioEngine::ActiveVoices(), 0);
        Time::SetTimeScale(1);
    }
}

TEST_F(AudioStreamTest, AFastPitchNeverRunsTheQueueDry) {
    auto clip = Clip();
    for (float pitch : {3.f, 10.f}) {
        for (bool frames : {true, false}) {
            SCOPED_TRACE(testing::Message() << "pitch " << pitch << (frames ? ", frames" : ", long renders"));
            auto& s = NewSource(clip.get(), true);
            s.pitch = pitch;
            s.Play();
            std::vector<float> heard;
            if (frames) {
                heard = Left(HearFrames(6.0, 1.0 / 60));
            } else {
                for (int i = 0; i < 3; ++i) {
                    auto part = Left(AudioEngine::RenderLoopback(88200));
                    heard.insert(heard.end(), part.begin(), part.end());
                }
            }
            // Every few milliseconds of it is noise: a run dry would be a stretch of silence.
            for (size_t from = 0; from + 256 <= heard.size(); from += 256)
                ASSERT_GT(Rms(heard, from, from + 256), 0.05) << "quiet at output frame " << from;
            EXPECT_TRUE(s.isPlaying());
            Destroy(&s.gameObject());
            MainLoop::RunFrame(1.0 / 60);
        }
    }
}

TEST_F(AudioStreamTest, TheEndOfTheFileEndsTheVoice) {
    struct Case {
        const char* how;
        bool loop;
        double loopOffAfter;  // seconds of frames, when loop starts on
        int passes;           // heard in full before the end
    };
    const Case cases[] = {
        {"never looping", false, 0, 1},
        {"looping turned off in the second pass", true, 1.3 * kSeconds, 2},
    };
    auto clip = Clip();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto& s = NewSource(clip.get(), c.loop);
        s.Play();
        std::vector<float> heard;
        if (c.loopOffAfter > 0) {
            heard = HearFrames(c.loopOffAfter, 1.0 / 60);
            s.loop = false;
        }
        const int64_t end = c.passes * kFrames;
        int framesToEnd = 0;
        AudioEngine::SetCapture(true);
        while (s.isPlaying() && framesToEnd < 60 * 20) {
            MainLoop::RunFrame(1.0 / 60);
            ++framesToEnd;
        }
        auto toEnd = AudioEngine::TakeCapture();
        heard.insert(heard.end(), toEnd.begin(), toEnd.end());
        auto rest = HearFrames(0.5, 1.0 / 60);
        heard.insert(heard.end(), rest.begin(), rest.end());
        ASSERT_GT(static_cast<int64_t>(heard.size() / 2), end);
        EXPECT_EQ(FirstMismatch(heard, 0, end), -1);  // every pass whole, up to the file's last sample
        std::vector<float> after(heard.begin() + end * 2, heard.end());
        EXPECT_LT(Rms(after), 1e-6);  // then nothing
        double endsAt = (c.loopOffAfter > 0 ? std::lround(c.loopOffAfter * 60) : 0) + framesToEnd;
        EXPECT_NEAR(endsAt, static_cast<double>(end) / kRate * 60, 1.5);
        EXPECT_FALSE(s.isPlaying());
        EXPECT_EQ(AudioEngine::ActiveVoices(), 0);
        Destroy(&s.gameObject());
        MainLoop::RunFrame(1.0 / 60);
    }
}

TEST_F(AudioStreamTest, AFileThatCannotBeReadNeverHangsOrBreaksTheMix) {
    struct Case {
        const char* how;
        void (*spoil)(const std::filesystem::path&);
        bool spoilWhilePlaying;
        bool keepsPlaying;
    };
    const Case cases[] = {
        {"gone before it plays", [](const std::filesystem::path& f) { std::filesystem::remove(f); }, false, false},
        {"not a sound any more", [](const std::filesystem::path& f) { std::ofstream(f) << "not a sound"; }, false, false},
        // A header that promises more than the file holds: the loop goes round what is there.
        {"cut short while it plays",
         [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 44 + 4 * kRate); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Log::Clear();
        WriteWav(File(), noise, 2);
        auto clip = Clip();
        ASSERT_TRUE(clip->streamed());
        auto& s = NewSource(clip.get(), true);
        // A tap on another source goes on regardless.
        auto tone = AudioClip::FromSamples("tap", Sine(441, 10.0), 1, kRate);
        auto& other = NewSource(tone.get(), true);
        if (!c.spoilWhilePlaying) c.spoil(File());
        s.Play();
        if (c.spoilWhilePlaying) {
            HearFrames(2.0, 1.0 / 60);
            c.spoil(File());
        }
        other.Play();
        auto heard = HearFrames(8.0, 1.0 / 60);
        EXPECT_EQ(s.isPlaying(), c.keepsPlaying);
        EXPECT_GT(ToneLevel(Left(heard), 441), 0.1);
        if (c.keepsPlaying) {
            auto left = Left(heard);
            for (size_t from = 0; from + 735 <= left.size(); from += 735)
                ASSERT_GT(Rms(left, from, from + 735), 0.05) << "quiet at " << from;
        } else {
            s.Play();  // a second try says nothing new
            EXPECT_FALSE(s.isPlaying());
            EXPECT_EQ(LogLinesWith("music/test"), 1);
            EXPECT_EQ(AudioEngine::ActiveVoices(), 1);  // the tone's only
        }
        Destroy(&s.gameObject());
        Destroy(&other.gameObject());
        MainLoop::RunFrame(1.0 / 60);
    }
}

TEST_F(AudioStreamTest, AStreamGoesWithItsClipAndComesBackWithTheDevice) {
    auto clip = Clip();
    auto& s = NewSource(clip.get(), true);
    s.Play();
    HearFrames(1.0, 1.0 / 60);
    AudioEngine::Shutdown();
    EXPECT_FALSE(s.isPlaying());
    ASSERT_TRUE(AudioEngine::Start());
    s.Play();
    EXPECT_EQ(FirstMismatch(HearFrames(2 * kSeconds, 1.0 / 60)), -1);

    clip.reset();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(AudioEngine::ActiveVoices(), 0);
    EXPECT_LT(Rms(AudioEngine::RenderLoopback(2048)), 1e-6);
}

}  // namespace
