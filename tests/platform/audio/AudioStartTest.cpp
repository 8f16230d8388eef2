// Starting the sound: a headless run never wakes a system sound backend, and speakers that never
// answer leave the game silent instead of frozen. Each case runs in a forked child, because OpenAL
// picks its backends once per process; the test process itself never calls OpenAL.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

// Each check needs a process whose OpenAL has never started. An emulated cross build cannot run
// its own binary again, so there the child is forked; CTest runs every test in a new process, so
// the parent has not started OpenAL either.
#ifdef BRUM_EMULATED_TESTS
constexpr const char* kFreshProcessStyle = "fast";
#else
constexpr const char* kFreshProcessStyle = "threadsafe";
#endif

int LinesWith(const std::string& text) {
    int n = 0;
    for (const auto& l : Log::Lines()) n += l.find(text) != std::string::npos;
    return n;
}

TEST(AudioStart, BackendsAreChosenBeforeOpenAlStarts) {
    struct Case {
        AudioDeviceKind kind;
        const char* player;
        std::string want;
    };
    for (const Case& c : std::vector<Case>{{AudioDeviceKind::Loopback, nullptr, "null"},
                                          {AudioDeviceKind::Loopback, "jack", "null"},
                                          {AudioDeviceKind::Default, nullptr, "pulse,alsa"},
                                          {AudioDeviceKind::Default, "", "pulse,alsa"},
                                          {AudioDeviceKind::Default, "alsa", "alsa"}})
        EXPECT_EQ(AudioBackendsFor(c.kind, c.player), c.want) << (c.player ? c.player : "(unset)");
}

TEST(AudioStart, HeadlessWakesNoSystemBackend) {
    GTEST_FLAG_SET(death_test_style, kFreshProcessStyle);
    auto log = std::filesystem::absolute("openal-start-log.txt");
    std::filesystem::remove(log);
    EXPECT_EXIT(
        {
            // Even a player's setting that names JACK stays out of a headless run.
            setenv("ALSOFT_DRIVERS", "jack,pulse,alsa", 1);
            setenv("ALSOFT_LOGLEVEL", "3", 1);
            setenv("ALSOFT_LOGFILE", log.c_str(), 1);
            bool ok = AudioEngine::Start({.device = AudioDeviceKind::Loopback}) && AudioEngine::IsLoopback();
            AudioEngine::Shutdown();
            // OpenAL's log is a buffered file: hand it over before leaving without clean-up.
            std::fflush(nullptr);
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    std::ifstream in(log);
    ASSERT_TRUE(in) << "OpenAL wrote no log";
    std::vector<std::string> woken;
    bool sawInit = false;
    for (std::string line; std::getline(in, line);) {
        sawInit |= line.find("Initializing library") != std::string::npos;
        bool touched = line.find("itialize backend") != std::string::npos ||
                       line.find("itialized backend") != std::string::npos;
        if (touched && line.find("\"null\"") == std::string::npos) woken.push_back(line);
    }
    std::filesystem::remove(log);
    EXPECT_TRUE(sawInit);
    EXPECT_TRUE(woken.empty()) << woken.front();
}

TEST(AudioStart, SpeakersThatNeverAnswerLeaveTheGameSilent) {
    GTEST_FLAG_SET(death_test_style, kFreshProcessStyle);
    EXPECT_EXIT(
        {
            Log::SetEcho(false);
            std::promise<void> never;
            std::shared_future<void> blocked = never.get_future().share();
            AudioEngineOptions o;
            o.device = AudioDeviceKind::Default;
            o.openTimeoutSeconds = 0.2;
            o.openSpeakers = [blocked] {
                blocked.wait();
                return OpenedAudioDevice{};
            };
            bool started = AudioEngine::Start(o);
            // Nothing may wait on the stuck device again: not a source's lazy start, not a restart.
            bool later = AudioEngine::EnsureStarted() || AudioEngine::Start({});
            bool ok = !started && !later && !AudioEngine::Running() && AudioEngine::DeviceStuck() &&
                      LinesWith("did not answer") == 1 && Log::Lines().size() == 1;
            never.set_value();
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(AudioStart, TheSpeakersOpenWhileTheCallerGoesOn) {
    GTEST_FLAG_SET(death_test_style, kFreshProcessStyle);
    EXPECT_EXIT(
        {
            Log::SetEcho(false);
            // The speakers answer only once the caller has gone on (as the window finishes opening):
            // a BeginStart that waited for them would wait out the timeout and find them stuck.
            std::promise<void> windowUp;
            std::shared_future<void> go = windowUp.get_future().share();
            AudioEngineOptions o;
            o.device = AudioDeviceKind::Default;
            o.openTimeoutSeconds = 5;
            o.openSpeakers = [go] {
                go.wait();
                return OpenedAudioDevice{};
            };
            AudioEngine::BeginStart(o);
            windowUp.set_value();
            bool started = AudioEngine::FinishStart();
            bool ok = started && AudioEngine::IsLoopback() && !AudioEngine::DeviceStuck() &&
                      LinesWith("no sound device could be opened") == 1 && LinesWith("did not answer") == 0;
            AudioEngine::Shutdown();
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(AudioStart, SpeakersThatRefuseFallBackToTheSilentLoopback) {
    GTEST_FLAG_SET(death_test_style, kFreshProcessStyle);
    EXPECT_EXIT(
        {
            Log::SetEcho(false);
            AudioEngineOptions o;
            o.device = AudioDeviceKind::Default;
            o.openSpeakers = [] { return OpenedAudioDevice{}; };
            bool started = AudioEngine::Start(o);
            bool ok = started && AudioEngine::IsLoopback() && !AudioEngine::DeviceStuck() &&
                      LinesWith("no sound device could be opened") == 1;
            AudioEngine::Shutdown();
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
