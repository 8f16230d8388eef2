#pragma once
// The automation script: one command a line, '#' starts a comment.
//   wait SECONDS | frames N | tap NAME | press NAME | release NAME | drag NAME DX DY [SECONDS]
//   back | scene | expect-scene NAME | buttons | screenshot FILE | prefs | set KEY TYPE VALUE
//   text NAME | shown NAME | log TEXT
// A malformed line or a missing object ends the run with status 2, a failed expect-scene with 3, a
// request to quit (the window closed, SIGTERM or SIGINT in a window) with 4 after the line it came in.
#include <iosfwd>
#include <string>

namespace platform::testing {

class Harness;

class ScriptRunner {
public:
    ScriptRunner(Harness& game, std::ostream& out, std::ostream& err) : game_(game), out_(out), err_(err) {}
    static constexpr int kQuitStatus = 4;

    // Runs every line; returns the exit status (0, 2, 3 or 4).
    int Run(std::istream& script);
    // One line; returns 0 to go on, else the exit status.
    int RunLine(const std::string& line, int lineNumber);

private:
    Harness& game_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace platform::testing
