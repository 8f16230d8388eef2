#pragma once
// The parental gate's windows, for any scene that has gated buttons: the hold gate with its ring,
// the star window with the sum and the rewarded stars, the reward alert, and (when asked) the
// more-games and settings windows. They sit on their own canvas above the scene's.
//
//   ParentalWindows w = MakeParentalWindows(scene, {.withSettingsAndMore = false});
//   w.manager->selectCar = [&screen](int stars) { screen.SetStars(stars); };
//   holdButton.onPress = [&w] { w.manager->OpenParent("Rate"); };
//   holdButton.onRelease = [&w] { w.manager->CancelParent(); };
//   shopButton.onClick = [&w] { w.manager->OpenParent("Shop"); };
namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace game {

class ParentalManager;

struct ParentalWindowsOptions {
    bool withSettingsAndMore = true;
};

struct ParentalWindows {
    ParentalManager* manager = nullptr;
    // The settings window's panel (the scene puts its switches in it), when made.
    platform::GameObject* settingsPanel = nullptr;
    platform::GameObject* morePanel = nullptr;
};

ParentalWindows MakeParentalWindows(platform::Scene& scene, ParentalWindowsOptions options = {});

}  // namespace game
