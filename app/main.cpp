// Brumbleton 2: the window, or a headless run driven by the automation script.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "Scripts/SavedProgressCheck.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/GameRuntime.h"
#include "platform/testing/Harness.h"
#include "platform/testing/Monkey.h"
#include "platform/testing/ScriptRunner.h"

namespace {

// Goes to standard output for --help and to standard error when Parse fails. A new option needs
// both a line here and a branch in Parse.
const char* kUsage = R"(usage: brumbleton2 [options]
  --headless                 no window and no sound device, fixed frame time
  --fullscreen               start in full screen
  --data-dir DIR             where progress is saved (default $XDG_DATA_HOME/brumbleton2)
  --seed N                   seed of the shared random generator
  --clock "yyyy/MM/dd HH:mm:ss"  a clock that starts there and runs with game time
  --start-scene NAME         first scene (default Init)
  --fps N                    headless frame rate (default 60)
  --script FILE              run the automation script (- for standard input)
  --screenshot-after SECONDS FILE   save a screenshot after that much game time
  --ads fill|nofill|slow     how the stand-in advert service answers (default fill)
  --memory-mb N              the device's memory figure, for the banner rule
  --physics-debug            draw collider outlines
  --monkey SECONDS           headless: play that much game time by random taps, holds, drags and
                             back keys in every scene, checking the saved progress after each step
                             (with --seed to replay; a fresh data folder unless --data-dir)
  --screen WxH               headless screen / window size in pixels (default 1920x1080 / 1280x720)
  --cutout L,T,R,B           pixels a phone's notch hides along the left, top, right and bottom edges
  --help                     this text
)";

// What Parse gathers. The optionals stay empty unless their option was given, and RunGame picks
// the kind of run from that. dataDirGiven records that the folder came from the command line,
// which the monkey's replay note needs to know.
struct Args {
    platform::RuntimeOptions runtime;
    std::string startScene = "Init";
    std::optional<std::string> script;
    std::optional<std::pair<double, std::string>> screenshotAfter;
    std::optional<double> monkey;
    bool dataDirGiven = false;
};

// Accepts a whole decimal number within lo and hi and leaves `out` alone otherwise. Text such as
// "12x" stops at the x, so *end is not the terminator and it is refused; a number too big for long
// comes back as the largest long and fails the range check.
bool ParseInt(const char* s, long lo, long hi, long& out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!*s || *end || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Reads the options from left to right; a repeated one overrides the earlier value. The first bad
// option ends the parse with nullopt, and RunGame then prints the usage text.
std::optional<Args> Parse(int argc, char** argv) {
    Args a;
    a.runtime.headless = false;
    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // At the end of the line it prints what was expected and returns null, which every caller
        // must check.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs %s\n", opt.c_str(), what);
                return nullptr;
            }
            return argv[++i];
        };
        long n = 0;
        if (opt == "--headless") {
            a.runtime.headless = true;
        } else if (opt == "--fullscreen") {
            a.runtime.fullscreen = true;
        } else if (opt == "--physics-debug") {
            a.runtime.physicsDebug = true;
        } else if (opt == "--data-dir") {
            const char* v = value("a folder");
            if (!v) return std::nullopt;
            a.runtime.dataDir = v;
            a.dataDirGiven = true;
        } else if (opt == "--seed") {
            const char* v = value("a number");
            // The upper bound is the largest uint32_t, so the cast below loses nothing.
            if (!v || !ParseInt(v, 0, 4294967295L, n)) return std::nullopt;
            a.runtime.seed = static_cast<uint32_t>(n);
        } else if (opt == "--clock") {
            const char* v = value("a date and time");
            if (!v) return std::nullopt;
            a.runtime.clock = v;
        } else if (opt == "--start-scene") {
            const char* v = value("a scene name");
            if (!v) return std::nullopt;
            a.startScene = v;
        } else if (opt == "--fps") {
            const char* v = value("a frame rate");
            if (!v || !ParseInt(v, 1, 1000, n)) return std::nullopt;
            a.runtime.fps = static_cast<int>(n);
        } else if (opt == "--script") {
            const char* v = value("a file");
            if (!v) return std::nullopt;
            a.script = v;
        } else if (opt == "--screenshot-after") {
            const char* s = value("seconds");
            // The file is asked for only once the seconds were there, so a bare --screenshot-after
            // prints one message, not two.
            const char* f = s ? value("a file") : nullptr;
            if (!s || !f) return std::nullopt;
            char* end = nullptr;
            // The range test that follows is written as a negation so that "nan", which strtod
            // accepts, fails it as well. end == s catches text with no number in it.
            double secs = std::strtod(s, &end);
            // A day of game time at most, as a script's wait: longer is a slip that never ends.
            if (end == s || *end || !(secs >= 0 && secs <= 86400)) {
                std::fprintf(stderr, "--screenshot-after takes seconds of game time, 0 to 86400, not %s\n", s);
                return std::nullopt;
            }
            std::filesystem::path parent = std::filesystem::path(f).parent_path();
            std::error_code ec;
            // A bare file name has an empty parent and means the current folder, so it passes. The
            // error_code overload reports trouble as false instead of throwing.
            if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) {
                std::fprintf(stderr, "--screenshot-after: the folder %s does not exist\n", parent.c_str());
                return std::nullopt;
            }
            // A folder (or a name ending in /) would only fail after the whole wait.
            if (std::filesystem::path(f).filename().empty() || std::filesystem::is_directory(f, ec)) {
                std::fprintf(stderr, "--screenshot-after: %s is a folder; give the file to write in it\n", f);
                return std::nullopt;
            }
            a.screenshotAfter = std::make_pair(secs, std::string(f));
        } else if (opt == "--ads") {
            const char* v = value("fill, nofill or slow");
            if (!v) return std::nullopt;
            a.runtime.ads = v;
            // Tested after it is stored, which does no harm: a wrong word returns nullopt and the
            // half-filled Args goes with it.
            if (a.runtime.ads != "fill" && a.runtime.ads != "nofill" && a.runtime.ads != "slow") return std::nullopt;
        } else if (opt == "--memory-mb") {
            const char* v = value("megabytes");
            if (!v || !ParseInt(v, 1, 1 << 30, n)) return std::nullopt;
            a.runtime.memoryMB = static_cast<int>(n);
        } else if (opt == "--monkey") {
            const char* v = value("seconds");
            if (!v) return std::nullopt;
            char* end = nullptr;
            double secs = std::strtod(v, &end);
            // An empty value parses as 0 and falls to the same test that refuses "nan".
            if (*end || !(secs > 0) || secs > 1e6) {
                std::fprintf(stderr, "--monkey takes seconds of game time, more than 0 and at most 1000000\n");
                return std::nullopt;
            }
            a.monkey = secs;
            // The monkey forces a headless run, wherever --headless stands on the line or even
            // without it.
            a.runtime.headless = true;
        } else if (opt == "--screen") {
            const char* v = value("WIDTHxHEIGHT");
            int w = 0, h = 0;
            // Catches anything after the height: "1280x720" fills two fields and passes,
            // "1280x720p" fills three and is refused.
            char tail = 0;
            if (!v || std::sscanf(v, "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 16384 || h > 16384)
                return std::nullopt;
            // One option sets both sizes, so it holds for a headless screen and for a window
            // alike.
            a.runtime.screenWidth = a.runtime.windowWidth = w;
            a.runtime.screenHeight = a.runtime.windowHeight = h;
        } else if (opt == "--cutout") {
            const char* v = value("LEFT,TOP,RIGHT,BOTTOM");
            platform::ScreenInsets c;
            // The same trick as in --screen: a fifth field means trailing text, and exactly four
            // must be read.
            char tail = 0;
            if (!v || std::sscanf(v, "%d,%d,%d,%d%c", &c.left, &c.top, &c.right, &c.bottom, &tail) != 4 || c.left < 0 ||
                c.top < 0 || c.right < 0 || c.bottom < 0 || c.left > 4096 || c.top > 4096 || c.right > 4096 || c.bottom > 4096)
                return std::nullopt;
            a.runtime.cutout = c;
        } else if (opt == "--help" || opt == "-h") {
            std::fputs(kUsage, stdout);
            // Leaves from inside the parse with status 0, so options after --help are not looked
            // at, while a bad one before it has already failed.
            std::exit(0);
        } else {
            std::fprintf(stderr, "unknown option %s\n", opt.c_str());
            return std::nullopt;
        }
    }
    return a;
}

// --start-scene names a scene of this build, or the run stops before it starts.
bool KnownScene(const std::string& name) {
    if (platform::SceneManager::HasScene(name)) return true;
    std::string names;
    for (const auto& n : platform::SceneManager::RegisteredScenes())
        if (!n.empty()) names += " " + n;
    std::fprintf(stderr, "no scene named \"%s\" in this build; the scenes are:%s\n", name.c_str(), names.c_str());
    return false;
}

// One word as the shell reads it back: as it is, or in single quotes.
std::string ShellWord(const std::string& w) {
    const char* plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_./:,=+-@%";
    // An empty word has to be quoted too, or it would vanish from the command and shift the
    // arguments after it.
    if (!w.empty() && w.find_first_not_of(plain) == std::string::npos) return w;
    std::string q = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (char c : w) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The monkey's command as it was run, with the seed it played from: every option that shaped the
// run (adverts, screen, clock, cutout, data folder, ...) comes back with it.
std::string ReplayCommand(int argc, char** argv, uint32_t seed, bool seedGiven) {
    std::string cmd;
    for (int i = 0; i < argc; ++i) cmd += (i ? " " : "") + ShellWord(argv[i]);
    // A given seed is already among the copied arguments; only one taken from the time has to be
    // added.
    if (!seedGiven) cmd += " --seed " + std::to_string(seed);
    return cmd;
}

// Parses the command line, then plays through the test harness or in a plain window. The result is
// the exit status: 2 for a bad command line, an unknown scene or a script that can't be read, 1
// for a screenshot that failed in the harness, otherwise 0 or whatever the monkey, the script or
// the windowed game returns.
int RunGame(int argc, char** argv) {
    auto args = Parse(argc, argv);
    if (!args) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // A monkey run without --data-dir keeps the empty path, so it does not play on the player's
    // own progress.
    if (args->runtime.dataDir.empty() && !args->monkey) args->runtime.dataDir = platform::GameRuntime::DefaultDataDir();
    if (args->script && *args->script != "-") {
        std::error_code ec;
        // Asked separately because on Linux a file stream can open a folder and fail only when it
        // reads.
        if (std::filesystem::is_directory(*args->script, ec)) {
            std::fprintf(stderr, "cannot read script %s: it is a folder\n", args->script->c_str());
            return 2;
        }
    }

    // Scripted and headless runs share the harness; a plain windowed run plays in real time.
    if (args->script || args->runtime.headless) {
        platform::testing::HarnessOptions ho;
        ho.headless = args->runtime.headless;
        ho.fullscreen = args->runtime.fullscreen;
        ho.physicsDebug = args->runtime.physicsDebug;
        ho.dataDir = args->runtime.dataDir;
        // Kept in ho.seed, as the monkey and its replay command below must use the very seed the
        // harness got, even when it came from the time.
        ho.seed = args->runtime.seed.value_or(static_cast<uint32_t>(std::time(nullptr)));
        // The monkey replays from its seed alone, so its clock is fixed too.
        ho.clock = args->runtime.clock.value_or(args->monkey ? "2026/06/15 10:00:00" : "");
        ho.fps = args->runtime.fps;
        ho.ads = args->runtime.ads;
        ho.memoryMB = args->runtime.memoryMB;
        ho.screenWidth = args->runtime.screenWidth;
        ho.screenHeight = args->runtime.screenHeight;
        ho.windowWidth = args->runtime.windowWidth;
        ho.windowHeight = args->runtime.windowHeight;
        ho.cutout = args->runtime.cutout;
        ho.echoLog = true;
        ho.speakers = true;
        platform::testing::Harness game(ho);
        if (!KnownScene(args->startScene)) return 2;
        game.Start(args->startScene);
        if (args->monkey) {
            platform::testing::MonkeyOptions mo;
            mo.seconds = *args->monkey;
            mo.seed = ho.seed;
            mo.replay = ReplayCommand(argc, argv, ho.seed, args->runtime.seed.has_value());
            // The run changes the saved progress it started from, so that must be kept by hand.
            if (args->dataDirGiven)
                mo.replayNeeds = "the data folder " + ShellWord(args->runtime.dataDir.string()) +
                                 " as it was before this run, which changed it: start from a copy";
            // Holds a reference to game, which is declared further out and so outlives both the
            // options and the Monkey built from them.
            mo.storeProblems = [&game] { return game::SavedProgressProblems(game.Store()); };
            // Returns before the screenshot and the script, so a monkey run does neither.
            return platform::testing::Monkey(game, mo).Run(std::cout, std::cerr).status;
        }
        if (args->screenshotAfter) {
            // The wait and the picture come before the script, which therefore starts from the
            // state reached after those seconds.
            game.RunSeconds(args->screenshotAfter->first);
            if (!game.Runtime().SaveScreenshot(args->screenshotAfter->second)) return 1;
        }
        if (!args->script) {
            // With no script and no screenshot there is nothing to end the run by, so it is handed
            // to the runtime's own loop.
            if (!args->screenshotAfter) game.Runtime().RunInteractive();
            std::cout << game.Scene() << "\n";
            return 0;
        }
        platform::testing::ScriptRunner runner(game, std::cout, std::cerr);
        // The stream is read as the script itself, so "-" needs no file and skips the checks on
        // one.
        if (*args->script == "-") return runner.Run(std::cin);
        std::ifstream file(*args->script);
        if (!file) {
            std::fprintf(stderr, "cannot read script %s\n", args->script->c_str());
            return 2;
        }
        return runner.Run(file);
    }

    // Only handed over here: in a plain window the runtime takes the picture itself, while the
    // harness branch steps to that moment and saves it there.
    if (args->screenshotAfter) args->runtime.screenshotAfter = args->screenshotAfter;
    platform::GameRuntime game(args->runtime);
    if (!KnownScene(args->startScene)) return 2;
    game.Start(args->startScene);
    return game.RunInteractive();
}

}  // namespace

int main(int argc, char** argv) {
    // The game is a local of RunGame, so it is destroyed before the sound device is asked about
    // below.
    int status = RunGame(argc, argv);
    if (platform::AudioEngine::DeviceStuck()) {
        // The sound device's helper thread may still hold OpenAL; its teardown at exit would wait on it.
        std::cout.flush();
        // _Exit runs no destructors or exit handlers and need not flush, so output still buffered
        // would be lost. std::cout goes first because its text may pass into the C streams, which
        // this call then empties.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
