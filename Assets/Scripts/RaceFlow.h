#pragma once
// Where the truck screens lead on to: "Game" means on towards the race, straight into the next race
// after a finished one ("NextLevel" not 0, through the loading screen) or to the level selection
// first. Any other name is loaded as it is.
#include <string>

#include "platform/time/Routine.h"

namespace game {

class RaceFlow {
public:
    // The scene that `sceneName` leads to.
    static std::string Target(const std::string& sceneName, int NextLevel);
    // Whether what `sceneName` leads to (and the race after the loading screen) is in this build.
    // When it is not, says so once in the log: the screen then stays as it is, taps still open.
    static bool InBuild(const std::string& sceneName, int NextLevel);
    // GoScene of the truck screens: 0.2 s, then the target; `writesSceneName` saves "SceneName"
    // "Game" before the loading screen (the garage leaves it as the last race wrote it).
    static platform::Routine GoScene(std::string sceneName, int NextLevel, bool writesSceneName);
};

}  // namespace game
