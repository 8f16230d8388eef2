#pragma once
// The hub's timed mini-games with the advert manager, which comes with the start-up screen: their
// shared ways out (a replay through the loading screen with no interstitial, leaving for the hub
// with one) and the banner at the moments a game hides or shows it.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "Scripts/AdManager.h"
#include "platform/ads/DesktopAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"

namespace minitest {

// A new run through the start-up screen into `scene`, its choice buttons awake.
inline std::unique_ptr<platform::testing::Harness> OpenWithAdverts(const std::string& scene) {
    platform::ads::Reset();
    auto game = std::make_unique<platform::testing::Harness>();
    game->Start("Init");
    game->RunFrames(10);
    platform::SceneManager::LoadScene(scene);
    game->RunSeconds(0.6);
    return game;
}

// A banner already up when the game starts (another screen showed it), so its hiding can be seen.
inline void BannerUp(platform::testing::Harness& game) {
    platform::GameObject* manager = platform::GameObject::FindWithTag("AdManager");
    ASSERT_NE(manager, nullptr);
    manager->GetComponent<game::AdManager>()->ShowAd("Banner");
    ASSERT_TRUE(game.RunUntil([] { return platform::ads::BannerOnScreen(); }, 1));
}

struct WayOut {
    const char* button;  // empty: the back key
    bool onPanel;        // a button of the finish panel, so a game is played to its end first
    bool replays;        // back into the same game through the loading screen
};
inline constexpr WayOut kWaysOut[] = {
    {"PlayAgain", true, true}, {"Leave", true, false}, {"Back", false, false}, {"", false, false}};

// Takes `way` out of `scene`: an interstitial only when leaving for the hub, exactly one.
inline void ExpectWayOut(platform::testing::Harness& game, const std::string& scene, const WayOut& way) {
    namespace ads = platform::ads;
    if (*way.button)
        game.Tap(way.button);
    else
        game.Back();
    EXPECT_EQ(ads::OpenAdKind() == ads::AdKind::Interstitial, !way.replays);
    if (way.replays) {
        ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == "LoadGame"; }, 1));
        EXPECT_EQ(game.Store().GetString("SceneName", ""), scene);
    }
    const std::string lands = way.replays ? scene : "Mini";
    ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == lands; }, 3));
    EXPECT_EQ(ads::GetStats().interstitialShows, way.replays ? 0 : 1);
}

// One moment of a game: what the child does, then whether the banner is up.
struct BannerMoment {
    const char* what;
    std::function<void()> act;
    bool banner;
};
inline void ExpectBanner(std::initializer_list<BannerMoment> moments) {
    for (const BannerMoment& m : moments) {
        m.act();
        EXPECT_EQ(platform::ads::BannerOnScreen(), m.banner) << m.what;
    }
}

}  // namespace minitest
