/*
 * Runs an automation script against the game line by line and turns the outcome into an exit
 * status. Run feeds each line to RunLine, which splits it into words, checks them and drives the
 * harness; results go to out_, complaints to err_. The parsing helpers throw ScriptError on bad
 * input, and the catch in RunLine turns that into status 2. The first nonzero status ends the
 * script; a script that gets to its end prints the current scene's name.
 */
#include "platform/testing/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/testing/UiProbe.h"

namespace platform::testing {
namespace {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};


// The carriage return is in the set so that scripts with Windows line ends work: " tap Go\r"
// becomes "tap Go". A blank line gives an empty string.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Whole numbers and decimals only; "1e9" or "nan" are mistakes in a script, not waits.
double Number(const std::string& word, const char* what) {
    if (word.empty() || word.find_first_not_of("0123456789.-") != std::string::npos)
        throw ScriptError(std::string("expected ") + what + ", got \"" + word + "\"");
    try {
        size_t used = 0;
        double v = std::stod(word, &used);
        // stod stops at the first character it cannot use: "1-2" passes the character check but
        // gives 1 with only 1 of 3 characters used, so it is refused. The empty message is never
        // shown, as the catch below replaces it.
        if (used != word.size() || !std::isfinite(v)) throw ScriptError("");
        return v;
    } catch (...) {
        throw ScriptError(std::string("expected ") + what + ", got \"" + word + "\"");
    }
}

int Whole(const std::string& word, const char* what) {
    double v = Number(word, what);
    // 3.0 passes as 3, 2.5 does not. The range is checked before the cast because converting a
    // double outside int's range is undefined.
    if (v != std::floor(v) || v < -2147483648.0 || v > 2147483647.0)
        throw ScriptError(std::string("expected a whole number for ") + what + ", got \"" + word + "\"");
    return static_cast<int>(v);
}

// A day of game time: longer is a slip of the keyboard, not a test.
constexpr double kMaxSeconds = 86400;

double Seconds(const std::string& word, const char* what) {
    double s = Number(word, "seconds");
    if (s < 0) throw ScriptError(std::string(what) + " cannot be negative");
    if (s > kMaxSeconds) throw ScriptError(std::string(what) + " is at most 86400 seconds, not " + word);
    return s;
}

// Goes depth first, parents before children, and keeps descending below an object that fails the
// test itself.
void CollectButtons(GameObject& g, std::vector<std::string>& out) {
    if (IsInteractable(g) && IsShown(g)) out.push_back(g.name());
    for (Transform* c : g.transform().children()) CollectButtons(c->gameObject(), out);
}

}  // namespace

int ScriptRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        // A failing line's status wins over a quit request that came in during it, which is looked
        // at only afterwards.
        if (int status = RunLine(line, number)) return status;
        // What a line printed reaches a reading pipe now, not at exit.
        out_.flush();
        if (Application::QuitRequested()) {
            err_ << "line " << number << ": the game was asked to quit (its window closed, or a signal to end); "
                 << "the script stops here\n";
            return kQuitStatus;
        }
    }
    // getline stops at the end of the script as well as on a read error, and bad() tells the two
    // apart. The line that failed was not counted, hence the + 1.
    if (script.bad()) {
        err_ << "line " << number + 1 << ": the script could not be read\n";
        return 2;
    }
    out_ << game_.Scene() << "\n";
    return 0;
}

int ScriptRunner::RunLine(const std::string& raw, int lineNumber) {
    std::string line = Trim(raw);
    // A '#' counts only as the first character: in "tap Go # now" it is one more word, so the
    // argument count is wrong and the line fails.
    if (line.empty() || line[0] == '#') return 0;
    std::istringstream words(line);
    std::string cmd;
    words >> cmd;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    // The rest of the line after the command, for texts with spaces.
    auto rest = [&](size_t skipWords) {
        std::istringstream again(line);
        std::string w;
        // Skips the command and skipWords arguments: for "set name text Old  Bob", rest(2) drops
        // three words and keeps "Old  Bob" with both spaces, which args would lose.
        for (size_t i = 0; i <= skipWords; ++i) again >> w;
        std::string r;
        std::getline(again, r);
        return Trim(r);
    };
    // Throws, so it must be called inside the try below. A name with spaces counts as several
    // arguments and is refused here.
    auto need = [&](size_t n) {
        if (args.size() != n)
            throw ScriptError("\"" + cmd + "\" takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
    };
    try {
        if (cmd == "wait") {
            need(1);
            game_.RunSeconds(Seconds(args[0], "a wait"));
        } else if (cmd == "frames") {
            need(1);
            int n = Whole(args[0], "a frame count");
            if (n < 0) throw ScriptError("a frame count cannot be negative");
            if (n > kMaxSeconds * 1000) throw ScriptError("a frame count is at most 86400000");
            game_.RunFrames(n);
        } else if (cmd == "tap") {
            need(1);
            game_.Tap(args[0]);
        } else if (cmd == "press") {
            need(1);
            game_.Press(args[0]);
        } else if (cmd == "release") {
            need(1);
            game_.Release(args[0]);
        } else if (cmd == "drag") {
            if (args.size() != 3 && args.size() != 4) throw ScriptError("\"drag\" takes NAME DX DY [SECONDS]");
            double secs = args.size() == 4 ? Seconds(args[3], "a drag's time") : 0.25;
            game_.Drag(args[0], static_cast<float>(Number(args[1], "DX")), static_cast<float>(Number(args[2], "DY")), secs);
        } else if (cmd == "back") {
            need(0);
            game_.Back();
        } else if (cmd == "scene") {
            need(0);
            out_ << game_.Scene() << "\n";
        } else if (cmd == "expect-scene") {
            need(1);
            if (game_.Scene() != args[0]) {
                err_ << "line " << lineNumber << ": expected scene \"" << args[0] << "\", the game is in \""
                     << game_.Scene() << "\"\n";
                // Returned rather than thrown, since the catch below would make it status 2.
                return 3;
            }
        } else if (cmd == "buttons") {
            need(0);
            std::vector<std::string> names;
            for (GameObject* r : SceneManager::ActiveScene().roots()) CollectButtons(*r, names);
            for (auto& n : names) out_ << n << "\n";
        } else if (cmd == "screenshot") {
            if (args.empty()) throw ScriptError("\"screenshot\" takes a file name");
            std::filesystem::path file = rest(0);
            std::error_code ec;
            // A bare file name has no parent and skips this check. Given ec, is_directory answers
            // false on an error instead of throwing, so a folder that cannot be examined is
            // reported as missing.
            if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec))
                throw ScriptError("the folder " + file.parent_path().string() + " does not exist");
            if (std::filesystem::is_directory(file, ec)) throw ScriptError(file.string() + " is a folder");
            if (!game_.Runtime().SaveScreenshot(file)) throw ScriptError("the screenshot could not be written");
        } else if (cmd == "prefs") {
            need(0);
            for (auto& e : game_.Store().All()) out_ << e.key << "\t" << e.type << "\t" << e.value << "\n";
        } else if (cmd == "set") {
            // Two arguments are enough, so "set name text" stores an empty text; for int and
            // float, Number refuses the empty value.
            if (args.size() < 2) throw ScriptError("\"set\" takes KEY TYPE VALUE");
            const std::string& key = args[0];
            const std::string& type = args[1];
            std::string value = rest(2);
            if (type == "int") {
                game_.Store().SetInt(key, Whole(value, "an int value"));
            } else if (type == "float") {
                game_.Store().SetFloat(key, static_cast<float>(Number(value, "a float value")));
            } else if (type == "text") {
                game_.Store().SetString(key, value);
            } else {
                throw ScriptError("TYPE is int, float or text, not \"" + type + "\"");
            }
        } else if (cmd == "text") {
            need(1);
            auto t = TextOf(game_.Get(args[0]));
            if (!t) throw ScriptError("\"" + args[0] + "\" shows no text");
            out_ << *t << "\n";
        } else if (cmd == "shown") {
            need(1);
            out_ << (IsShown(game_.Get(args[0])) ? "shown" : "hidden") << "\n";
        } else if (cmd == "log") {
            Log::Info(rest(0));
        } else {
            throw ScriptError("unknown command \"" + cmd + "\"");
        }
    } catch (const std::exception& e) {
        // Exceptions out of the game calls end up here too, as long as they derive from
        // std::exception.
        err_ << "line " << lineNumber << ": " << e.what() << " (" << line << ")\n";
        return 2;
    }
    return 0;
}

}  // namespace platform::testing
