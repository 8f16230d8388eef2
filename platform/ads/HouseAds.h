#pragma once
// Our house adverts and the overlay that shows them: a top-most canvas on a persistent object
// with the banner strip at the top of the screen and the full-screen card. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/DesktopAds.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Text;
class Button;
}  // namespace platform

namespace platform::ads {

struct HouseAd {
    std::string title;       // "Rocket Pups"
    std::string tagline;     // one short cheerful line
    std::string bannerLine;  // what fits in a banner (shown only when its picture is missing)
    Color background, accent;
    std::string cardSprite;    // the full-screen picture, 16:9, its own "AD" badge top left
    std::string bannerSprite;  // the 320 x 50 banner picture, "AD" badge at its left end
};

const std::vector<HouseAd>& HouseAdCatalogue();

// The canvas units of one banner dp: a landscape phone is about 360 dp tall, the canvas 1080.
inline constexpr float kCanvasUnitsPerDp = 3;

class AdsOverlay {
public:
    // Object names, for the automation.
    static constexpr const char* kRootName = "AdsOverlay";
    static constexpr const char* kFullScreenName = "AdFullScreen";
    static constexpr const char* kBannerName = "AdBanner";
    static constexpr const char* kCloseName = "AdClose";
    static constexpr const char* kCountdownName = "AdCountdown";
    static constexpr int kSortingOrder = 32000;  // over every canvas of the game

    void OpenFullScreen(const HouseAd& ad, AdKind kind, std::function<void()> closeTapped);
    void SetCountdown(int secondsLeft);  // rewarded: "Reward in N"; 0 says the reward is earned
    void ShowClose(bool on);
    void CloseFullScreen();
    // The full-screen card still exists (a run's teardown destroys every object).
    bool FullScreenAlive() const { return static_cast<bool>(full_); }
    // The banner strip, sized from the banner's dp; null hides it.
    void ShowBanner(const HouseAd* ad, AdSize size, AdPosition position);
    // Forgets (and destroys, when still alive) every overlay object.
    void Reset();

private:
    GameObject& Root();
    void BuildFullScreen(GameObject& root);
    Handle<GameObject> root_, full_, banner_;
    Handle<GameObject> close_;
    Handle<Text> countdown_;
    const HouseAd* bannerAd_ = nullptr;
    std::function<void()> closeTapped_;
};

}  // namespace platform::ads
