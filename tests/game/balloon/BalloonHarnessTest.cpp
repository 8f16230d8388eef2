// The bonus round in the whole game, driven like a child would: the start-up scene places the
// advert manager, the race hands over to "Balloon", fingers tap and the back key goes home.
#include <gtest/gtest.h>

#include "Scenes/BalloonScene.h"
#include "Scenes/SceneList.h"
#include "Scripts/AdManager.h"
#include "Scripts/BalloonPop.h"
#include "platform/ads/DesktopAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using platform::testing::Harness;

namespace {

void RegisterScenes() {
    game::RegisterAllScenes();
    game::RegisterBalloonScene();
    // Screens of other areas that may not be in this build yet.
    for (const char* name : {"Menu", "SelectTruck", "PrizeClaw", "MazeDrop", "Event"})
        if (!SceneManager::HasScene(name)) SceneManager::Register(name, [](Scene&) {});
}

class BalloonHarnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ads::Reset();
        GameRuntime::SetSceneRegistrar(RegisterScenes);
        game = std::make_unique<Harness>();
    }
    void TearDown() override {
        game.reset();
        GameRuntime::SetSceneRegistrar(nullptr);
        ads::Reset();
    }
    // From the start-up scene (which brings the advert manager) straight into the round.
    game::BalloonPop& AfterRace() {
        game->Start("Init");
        game->RunFrames(10);
        SceneManager::LoadScene("Balloon");
        EXPECT_TRUE(game->RunUntil([&] { return game->Scene() == "Balloon"; }, 1));
        game->RunFrames(2);
        return *game->Get("BalloonPop").GetComponent<game::BalloonPop>();
    }
    std::unique_ptr<Harness> game;
};

TEST_F(BalloonHarnessTest, WatchAdvertThenNextRace) {
    auto& pop = AfterRace();
    const int stars = pop.Stars;
    ASSERT_NE(pop.adManager, nullptr);
    game->Tap("WatchAd");
    EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::Rewarded);
    ASSERT_TRUE(game->RunUntil([&] { return pop.Stars == stars + 500; }, 7));
    EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::None) << "headless, it closed by itself";
    ASSERT_TRUE(game->RunUntil([&] { return pop.FinishBallon; }, 30));
    game->RunSeconds(1);
    game->Tap("NextRace");
    EXPECT_EQ(ads::GetStats().interstitialShows, 0);
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "SelectTruck"; }, 1));
    EXPECT_EQ(game->Store().GetInt("NextLevel", -1), 1);
    EXPECT_EQ(game->Store().GetInt("Stars", -1), stars + 500);
}

TEST_F(BalloonHarnessTest, BackKeySavesTheStarsAndGoesHome) {
    auto& pop = AfterRace();
    const int stars = pop.Stars;
    ASSERT_TRUE(game->RunUntil(
        [&] { return pop.Balloon[pop.BalloonNum[0]]->transform().position().y > 700; }, 5));
    game->Tap("Balloon" + std::to_string(pop.BalloonNum[0]));
    EXPECT_EQ(pop.Stars, stars + 3);
    game->Back();
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "Menu"; }, 1));
    EXPECT_EQ(game->Store().GetInt("Stars", -1), stars + 3);
    EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::Interstitial) << "the first scene change with one ready shows it";
}

}  // namespace
