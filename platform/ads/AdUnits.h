#pragma once
// The ad units of this build. They are build settings (CMake cache variables BRUM_AD_UNIT_*),
// handed in as compile definitions by platform/ads/CMakeLists.txt.
namespace platform::ads::units {

#if !defined(BRUM_AD_UNIT_INTERSTITIAL) || !defined(BRUM_AD_UNIT_INTERSTITIAL_B) || !defined(BRUM_AD_UNIT_BANNER) || \
    !defined(BRUM_AD_UNIT_REWARDED) || !defined(BRUM_AD_TEST_UNIT_INTERSTITIAL) ||                      \
    !defined(BRUM_AD_TEST_UNIT_BANNER) || !defined(BRUM_AD_TEST_UNIT_REWARDED)
#error "the ad units come from the build: link platform_ads, which defines BRUM_AD_UNIT_* and BRUM_AD_TEST_UNIT_*"
#endif

// The configured units: first interstitial, second interstitial, banner, rewarded.
inline constexpr const char* kInterstitial = BRUM_AD_UNIT_INTERSTITIAL;
inline constexpr const char* kInterstitialB = BRUM_AD_UNIT_INTERSTITIAL_B;
inline constexpr const char* kBanner = BRUM_AD_UNIT_BANNER;
inline constexpr const char* kRewarded = BRUM_AD_UNIT_REWARDED;

// The ads service's published test units (one interstitial unit serves both interstitial slots).
inline constexpr const char* kTestInterstitial = BRUM_AD_TEST_UNIT_INTERSTITIAL;
inline constexpr const char* kTestBanner = BRUM_AD_TEST_UNIT_BANNER;
inline constexpr const char* kTestRewarded = BRUM_AD_TEST_UNIT_REWARDED;

}  // namespace platform::ads::units
