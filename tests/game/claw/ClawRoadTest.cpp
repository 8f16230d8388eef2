// The claw machines where the child meets them: after a race that earned a claw coin, and in the
// mini-game hub.
#include <string>

#include "ClawFixture.h"
#include "Scripts/CarController.h"
#include "Scripts/Cars.h"
#include "Scripts/GameController.h"
#include "platform/store/FlagList.h"
#include "platform/testing/UiProbe.h"

using namespace platform;
using clawtest::ClawTest;

namespace {

// A missing object counts as not shown, so this can be polled before the object exists.
bool Shown(platform::testing::Harness& game, const std::string& name) {
    GameObject* g = game.Find(name, true);
    return g && platform::testing::IsShown(*g);
}

// Follows one coin through the store and five scenes: earned in the race, spent at the machine,
// and turned into the truck that the next race loads.
TEST_F(ClawTest, ACoinEarnedInARaceWinsTheTruckOfTheNextRace) {
    // A first launch, and one gold cup short of a coin.
    Game().Start("Init");
    ASSERT_TRUE(Game().RunUntil([&] { return Game().Scene() == "Menu"; }, 5));
    // With 4 cups stored, winning this race makes 5, which pays exactly one coin.
    Store().SetInt("GoldCups", 4);
    Store().SetInt("LevelID", 0);
    // Kept to compare the length of the list later: a win should flip a flag in place, not add or
    // drop entries.
    const std::string carsBefore = Store().GetString("CarString", "");

    SceneManager::LoadScene("Game");
    ASSERT_TRUE(Game().RunUntil([&] { return Game().Scene() == "Game"; }, 1));
    Game().RunSeconds(4.6);
    // Gas is held for the whole race and released only once the bonus round has loaded.
    Game().Press("Gas");
    ASSERT_TRUE(Game().RunUntil([&] { return Game().Scene() == "Balloon"; }, 160));
    Game().Release("Gas");
    ASSERT_EQ(Store().GetInt("Coins", 0), 1) << "the race won the fifth cup";

    // The bonus round offers the machine.
    ASSERT_TRUE(Game().RunUntil([&] { return Shown(Game(), "ClawMachine") && Game().Find("FinalButtons")->transform().localPosition().y > -200; }, 30));
    Game().RunSeconds(1);
    Game().Tap("ClawMachine");
    ASSERT_TRUE(Game().RunUntil([&] { return Game().Scene() == "PrizeClaw"; }, 1));
    Game().RunFrames(2);
    game::ClawMachine& m = Machine();
    // The bonus round's way out showed an advert over the machine; it closes by itself headless.
    ASSERT_TRUE(Game().RunUntil([&] { return ads::OpenAdKind() == ads::AdKind::None; }, 10));
    // Steering waits for the machine to start, so that the half second on Right is spent in play.
    ASSERT_TRUE(Game().RunUntil([&] { return m.GameStarted; }, 3));
    Game().Press("Right");
    Game().RunSeconds(0.5);
    Game().Release("Right");
    Game().Tap("Grab");
    ASSERT_TRUE(Game().RunUntil([&] { return m.presented(); }, 20));

    // PrizeID is a position among the machine's prizes, and setTruckID turns it into a truck
    // number. The unchecked cast relies on PrizeClaw's controller being a ClawGameManager.
    const int won = static_cast<game::ClawGameManager&>(m).setTruckID[m.PrizeID];
    EXPECT_EQ(SplitList(Store().GetString("CarString", ""))[won], "1");
    EXPECT_EQ(SplitList(Store().GetString("CarString", "")).size(), SplitList(carsBefore).size());
    // The default of -1 makes a missing key fail here, and for Coins it tells a spent coin (0)
    // from a value never stored.
    EXPECT_EQ(Store().GetInt("TruckID", -1), won);
    EXPECT_EQ(Store().GetInt("Coins", -1), 0);
    EXPECT_TRUE(Shown(Game(), "Trucks"));
    Game().Tap("Trucks");
    ASSERT_TRUE(Game().RunUntil([&] { return Game().Scene() == "SelectTruck"; }, 1));

    // The next race is run with the won truck.
    SceneManager::LoadScene("Game");
    ASSERT_TRUE(Game().RunUntil([&] { return Game().Scene() == "Game"; }, 1));
    Game().RunFrames(2);
    // Read from the new scene's controller, so this proves that the race picked up the stored
    // truck, not just that it was saved.
    auto* gc = Game().Get("GameController").GetComponent<game::GameController>();
    EXPECT_EQ(gc->TruckID, won);
}

// No prize is required: the round must reach its end buttons whatever the claw brings up.
TEST_F(ClawTest, TheHubsClawMachinePlaysToItsEndButtons) {
    Game().Start("Mini");
    Game().RunSeconds(1);
    Game().Tap("MiniClawMachine");
    ASSERT_TRUE(Game().RunUntil([&] { return Game().Scene() == "MiniClawMachine"; }, 3));
    Game().RunFrames(2);
    game::ClawMachine& m = Machine();
    Game().Press("Left");
    Game().RunSeconds(2.6);
    Game().Release("Left");
    // Shows that holding Left really moved the claw before the grab.
    EXPECT_LT(m.clawX(), -50);
    Game().Tap("Grab");
    ASSERT_TRUE(Game().RunUntil([&] { return m.presented(); }, 20));
    EXPECT_TRUE(Shown(Game(), "PlayAgain"));
    EXPECT_TRUE(Shown(Game(), "Leave"));
    // Back gives way to the two end buttons, so Leave is the way to the hub from here.
    EXPECT_FALSE(Shown(Game(), "Back"));
    Game().Tap("Leave");
    EXPECT_TRUE(Game().RunUntil([&] { return Game().Scene() == "Mini"; }, 1));
}

}  // namespace
