#pragma once
// The one way a screen leaves for another: tap guard, the screen's own steps, an optional
// interstitial, the tap sound, then the timed tail (optional end-of-frame wait, replay through the
// loading screen, 0.2 s, load). Every screen's GoToScene uses it with its own row of choices.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace game {

struct SceneChangeRow {
    std::function<void()> ownSteps;      // stop routines, save working copies
    std::function<void()> interstitial;  // asks the advert manager; empty when none is asked for
    std::function<void()> tapSound;
    std::string replayScene;             // leaving for this scene goes through "LoadGame"
    bool endOfFrameWait = false;
};

class SceneChange {
public:
    // Returns false when the guard was already closed, or the target is not in this build, and the
    // call was ignored.
    static bool Go(platform::Behaviour& screen, bool& guard, const std::string& sceneName,
                   const SceneChangeRow& row);
    // The timed tail on its own, for screens whose own steps differ in order.
    static platform::Routine GoScene(std::string sceneName, std::string replayScene, bool endOfFrameWait);
    // "LoadGame" then opens `sceneName`.
    static void ThroughLoadingScreen(const std::string& sceneName);
    // The scene (and the loading screen, when going through it) is in this build. When it is not,
    // the scene manager says so and the screen must stay exactly as it was: nothing paid, saved,
    // un-paused or closed for a change that cannot happen.
    static bool CanOpen(const std::string& sceneName, bool throughLoadingScreen = false);
    // The Android back key went down this frame (Escape on the desktop, which plays the phone).
    static bool BackKeyPressed();
};

}  // namespace game
