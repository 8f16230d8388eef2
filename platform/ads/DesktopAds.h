#pragma once
// Our own ads service for the desktop build: friendly house adverts drawn over the game, nothing
// downloaded. It refuses every advert unless the request configuration is child-directed with the
// content rating G. Loads run on a worker thread; its clock is the game's frames (unscaled frame
// time), so a run with a fixed frame time is the same every time.
//   fill    every load succeeds at once (the next frame)
//   nofill  every load fails with "No fill."
//   slow    every load takes 3 s
// An interstitial can be closed with its "AdClose" button after 3 s; a rewarded advert counts
// down 5 s, earns its reward, then shows "AdClose". With auto-close (headless runs) an advert
// closes by itself at those times.
#include <string>

#include "platform/ads/MobileAds.h"

namespace platform::ads {

enum class FillMode { Fill, NoFill, Slow };

inline constexpr double kSlowLoadSeconds = 3;
inline constexpr double kInterstitialCloseSeconds = 3;
inline constexpr double kRewardSeconds = 5;

void SetFillMode(FillMode mode);
// "fill", "nofill" or "slow" (the --ads option); false, and nothing changed, for anything else.
bool SetFillMode(const std::string& mode);
FillMode GetFillMode();

// On: an open advert closes by itself when its time is up (headless runs, default). Off: the
// child closes it with "AdClose" (a window).
void SetAutoClose(bool on);
bool AutoClose();

enum class AdKind { None, Interstitial, Rewarded };
// The full-screen advert on screen now.
AdKind OpenAdKind();
std::string OpenAdCreative();
// The child leaves the open advert before its time (the phone's back gesture): a rewarded one
// closes without its reward.
void DismissOpenAd();
// Whether a loaded banner is on screen now, and which house advert it shows.
bool BannerOnScreen();

// What the service was asked and did since the last Reset.
struct Stats {
    int initializations = 0;     // Initialize calls
    int interstitialLoads = 0;   // load requests
    int rewardedLoads = 0;
    int bannerLoads = 0;
    int loadFailures = 0;        // loads that failed (any kind)
    int interstitialShows = 0;   // adverts that opened
    int rewardedShows = 0;
    int rewardsEarned = 0;       // reward events raised
    int closes = 0;              // full-screen adverts closed
    int failedToOpen = 0;
};
Stats GetStats();

// Once per frame on the main thread (the AdsSystem does it): moves the service's clock on, lets
// the worker finish every load that is due, runs the open advert's timers and the banner.
void Tick(double unscaledSeconds);

// A new run of the game: forgets the configuration, initialisation, pending loads, adverts and
// their overlay, the numbers above and the main-thread queue; fill mode "fill", auto-close on,
// events on the worker thread.
void Reset();

// The desktop service itself, for MobileAds::Use.
AdsService& DesktopService();

}  // namespace platform::ads
