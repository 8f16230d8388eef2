#pragma once
// The monkey: plays the game headless by random taps, holds and drags on the controls shown and by
// the back key, and every dwellSeconds opens the scene it has seen least, so every scene registered in
// the build is reached without a list of them. After every step it checks that the frame loop
// advanced, that nothing logged an error and that the saved progress is sound. From one seed the
// same run follows every time, so a failure names the seed and the step to replay.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace platform::testing {

class Harness;

struct MonkeyOptions {
    double seconds = 60;   // game time to play
    uint32_t seed = 1;
    double dwellSeconds = 12;  // game time between two scenes the monkey opens itself
    // Problems with the saved progress, one line each; empty when it is sound.
    std::function<std::vector<std::string>()> storeProblems;
    // The command that plays this run again (every option that shapes it); empty: --monkey and
    // --seed alone. replayNeeds: what it needs besides, said on a line of its own.
    std::string replay;
    std::string replayNeeds;
};

struct MonkeyResult {
    int status = 0;  // 0, or 3 on a failure
    long steps = 0;
    std::string failure;                  // what went wrong, at which step
    std::map<std::string, int> visits;    // scene → times it was entered or found current
};

class Monkey {
public:
    Monkey(Harness& game, MonkeyOptions options) : game_(game), options_(std::move(options)) {}
    // Plays from the current scene; reports the run on `out`, a failure with its replay on `err`.
    MonkeyResult Run(std::ostream& out, std::ostream& err);

private:
    Harness& game_;
    MonkeyOptions options_;
};

}  // namespace platform::testing
