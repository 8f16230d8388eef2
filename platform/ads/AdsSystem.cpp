#include "platform/ads/AdsSystem.h"

#include "platform/ads/DesktopAds.h"
#include "platform/ads/MainThreadDispatcher.h"
#include "platform/time/Time.h"

namespace platform::ads {

void AdsSystem::BeginFrame() {
    // A phone's SDK runs on its own; only our stand-in needs the frame's time.
    if (&MobileAds::Service() == &DesktopService()) Tick(Time::unscaledDeltaTime());
    MainThreadDispatcher::Drain();
}

}  // namespace platform::ads
