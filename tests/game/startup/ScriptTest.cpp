// The automation script against the real start-up: commands, output and exit codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "Scenes/SceneList.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/testing/ScriptRunner.h"

using namespace platform;
using platform::testing::Harness;
using platform::testing::ScriptRunner;

namespace {

// Feeds short command scripts to ScriptRunner and checks the printed text, the error text and the
// exit status: 0 for success, 2 for a command that is refused, 3 for a failed scene expectation
// and kQuitStatus for a quit. RunScript builds a fresh game for each script and returns only
// copies, since the game is gone when it returns. Tests that need other options or look into the
// store afterwards build their own Harness. The fixture sets the scene registrar before any of
// these games is built.
struct ScriptResult {
    int status;
    std::string out, err;
};

ScriptResult RunScript(const std::string& text, const std::string& start = "Init") {
    // A fixed clock makes the times that start-up stores predictable; QuestDate, for one, is
    // expected as midnight of this day.
    Harness game({.clock = "2026/01/02 03:04:05"});
    game.Start(start);
    std::ostringstream out, err;
    std::istringstream in(text);
    int status = ScriptRunner(game, out, err).Run(in);
    return {status, out.str(), err.str()};
}

void RegisterWithMenu() {
    game::RegisterAllScenes();
    // A real Menu wins over the empty one, which only gives start-up somewhere to go.
    if (!SceneManager::HasScene("Menu")) SceneManager::Register("Menu", [](Scene&) {});
}

struct ScriptTest : ::testing::Test {
    void SetUp() override { GameRuntime::SetSceneRegistrar(RegisterWithMenu); }
    void TearDown() override { GameRuntime::SetSceneRegistrar(nullptr); }
};

TEST_F(ScriptTest, FirstLaunchThenPrefsDumpIsSortedAndTyped) {
    ScriptResult r = RunScript("# a first launch\nwait 3.5\nexpect-scene Menu\nset Stars int 42\nset Note text hello world\nprefs\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line, previous;
    int count = 0;
    bool sawStars = false, sawNote = false;
    while (std::getline(lines, line)) {
        if (line.find('\t') == std::string::npos) continue;  // the final scene name
        ++count;
        std::string key = line.substr(0, line.find('\t'));
        // Strictly less, so the dump must be sorted and no key may come twice; the empty start
        // value sorts before the first key.
        EXPECT_LT(previous, key);
        previous = key;
        sawStars |= line == "Stars\tint\t42";
        sawNote |= line == "Note\ttext\thello world";
    }
    EXPECT_TRUE(sawStars);
    EXPECT_TRUE(sawNote);
    // The first launch stores the 24 values that the start-up test lists, and Stars and Note bring
    // them to 26.
    EXPECT_GE(count, 25);
    EXPECT_NE(r.out.find("QuestDate\ttext\t2026/01/02 00:00:00"), std::string::npos);
    // Starting at size - 2 skips the closing newline, so rfind finds the one before the last line,
    // which must be the scene name alone.
    EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1), "Menu\n");
}

TEST_F(ScriptTest, ErrorsNameTheLineAndSetTheExitStatus) {
    struct Case {
        const char* script;
        int status;
        const char* says;
    };
    // 86400 is 24 x 60 x 60 seconds, so 86401 is the first whole number refused. 2147483647 still
    // fits an int, so it is the limit that turns it down.
    for (Case c : {Case{"frames 2\nfly away\n", 2, "line 2"}, Case{"wait soon\n", 2, "seconds"},
                   Case{"tap NoSuchButton\n", 2, "NoSuchButton"}, Case{"set K number 3\n", 2, "TYPE"},
                   Case{"frames 1\nexpect-scene Menu\n", 3, "Init"}, Case{"wait -1\n", 2, "negative"},
                   // Waits end: a day of game time at most, never a number too big to count.
                   Case{"wait 99999999999999999999\n", 2, "at most 86400"}, Case{"wait 86401\n", 2, "at most"},
                   Case{"frames 2147483647\n", 2, "at most"}, Case{"drag Spinner 1 1 100000\n", 2, "at most"},
                   Case{"screenshot /no-such-folder/shot.png\n", 2, "/no-such-folder does not exist"}}) {
        ScriptResult r = RunScript(c.script);
        EXPECT_EQ(r.status, c.status) << c.script;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.script << " said: " << r.err;
    }
}

// No folder can keep progress: the game and its script play on in memory, and say so.
TEST_F(ScriptTest, WithNoUsableDataFolderTheScriptPlaysOnUnsaved) {
    ::testing::internal::CaptureStderr();
    // No directory can be created under /proc, and the warning is written while the game is being
    // built, so the capture has to start before this line.
    Harness game({.dataDir = "/proc/brumbleton2-nowhere"});
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("progress is not being kept"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_FALSE(game.Store().KeepsProgress());
    game.Start("Init");
    std::ostringstream out, err;
    std::istringstream in("wait 3.5\nset Stars int 5\nprefs\n");
    EXPECT_EQ(ScriptRunner(game, out, err).Run(in), 0) << err.str();
    EXPECT_NE(out.str().find("Stars\tint\t5\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("SoundOn\tint\t1\n"), std::string::npos) << "the first launch ran";
}

TEST_F(ScriptTest, SceneCommandAndComments) {
    ScriptResult r = RunScript("  # nothing\n\nscene\nwait 3.2\nscene\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The last Menu comes from no scene command: a script that ends normally prints the scene it
    // stopped in.
    EXPECT_EQ(r.out, "Init\nMenu\nMenu\n");
}


// Asks the game to quit half a second in, as the window does when it is closed or signalled.
struct QuitSoon : Behaviour {
    int frames = 0;
    void Update() override {
        // Testing for equality makes the request once; 30 frames are 0.5 s at 60 frames a second.
        if (++frames == 30) Application::Quit();
    }
};

TEST_F(ScriptTest, AQuitRequestEndsTheScriptAtOnceWithItsOwnStatus) {
    GameRuntime::SetSceneRegistrar([] {
        RegisterWithMenu();
        SceneManager::Register("Quitter", [](Scene& s) { s.CreateObject("Quit").AddComponent<QuitSoon>(); });
    });
    struct Case {
        const char* script;
        const char* line;  // where it says the script stopped
    };
    for (Case c : {Case{"wait 100\nscene\n", "line 1"}, Case{"scene\nframes 100000\nscene\n", "line 2"}}) {
        SCOPED_TRACE(c.script);
        ScriptResult r = RunScript(c.script, "Quitter");
        EXPECT_EQ(r.status, ScriptRunner::kQuitStatus);
        EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("quit"), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("Quitter\nQuitter"), std::string::npos);  // nothing after the request ran
        // The quit comes at 0.5 s; a wait of 100 s played to its end would leave the clock far
        // past one second.
        EXPECT_LT(Time::unscaledTime(), 1.0);
    }
}

TEST_F(ScriptTest, WholeNumbersCoverTheWholeIntRangeAndNoMore) {
    struct Case {
        const char* value;
        int status;
        int stored;
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 on its own does not fit an
    // int. A refused value expects 0, the default given to GetInt, since nothing may have been
    // stored.
    for (Case c : {Case{"-2147483648", 0, -2147483647 - 1}, Case{"2147483647", 0, 2147483647}, Case{"-0", 0, 0},
                   Case{"2147483648", 2, 0}, Case{"-2147483649", 2, 0}, Case{"1.5", 2, 0}}) {
        Harness game;
        game.Start("Init");
        std::ostringstream out, err;
        std::istringstream in(std::string("set K int ") + c.value + "\n");
        EXPECT_EQ(ScriptRunner(game, out, err).Run(in), c.status) << c.value << ": " << err.str();
        EXPECT_EQ(game.Store().GetInt("K", 0), c.stored) << c.value;
    }
}
}  // namespace
