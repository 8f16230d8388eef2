// The whole road of the race flow by touch alone: the truck, the wheels, a level, the race, the
// bonus round's next race straight into the race after it, and home.
#include "Scripts/BalloonPop.h"
#include "platform/core/Log.h"
#include "tests/game/pickers/PickerFixture.h"

using namespace platform;

namespace {

class RaceFlowChain : public pickers::PickerTest {};

TEST_F(RaceFlowChain, TruckWheelsLevelRaceBonusNextRaceAndHome) {
    // From the menu's Play button.
    Store().SetInt("NextLevel", 1);
    SceneManager::LoadScene("Menu");
    ASSERT_TRUE(LeavesFor("Menu", 1));
    game->RunSeconds(0.5);
    ASSERT_NE(game->Find("Play"), nullptr);
    game->Tap("Play");
    EXPECT_EQ(Store().GetInt("NextLevel", -1), 0) << "the menu leaves for a fresh road";
    ASSERT_TRUE(LeavesFor("SelectTruck", 2));
    game->RunFrames(2);
    game->Tap("Slot3");
    game->RunSeconds(2);  // the truck drives in and the buttons come
    game->Tap("Wheels");
    ASSERT_TRUE(LeavesFor("Wheels", 0.5));
    game->RunFrames(2);
    game->Tap("Wheel2");
    game->Tap("Go");
    ASSERT_TRUE(LeavesFor("SelectLevel", 0.5));
    game->RunFrames(2);
    game->Tap("Level1");
    ASSERT_TRUE(LeavesFor("LoadGame", 0.5));
    ASSERT_TRUE(LeavesFor("Game", 4));
    EXPECT_EQ(Store().GetInt("TruckID", -1), 3);
    EXPECT_EQ(Store().GetInt("WheelID", -1), 2);
    EXPECT_EQ(Store().GetInt("LevelID", -1), 1);

    // The race, gas held to the finish, then the bonus round.
    game->RunSeconds(4.6);
    game->Press("Gas");
    ASSERT_TRUE(LeavesFor("Balloon", 180));
    game->Release("Gas");
    auto& bonus = *game->Get("BalloonPop").GetComponent<game::BalloonPop>();
    ASSERT_TRUE(game->RunUntil([&] { return bonus.FinishBallon; }, 40));
    game->RunSeconds(1);
    game->Tap("NextRace");
    ASSERT_TRUE(LeavesFor("SelectTruck", 1));
    EXPECT_EQ(Store().GetInt("LevelID", -1), 2) << "the race moved the level on";

    // Next race: the chosen truck goes straight into the race, past the level selection (once the
    // advert between the screens has closed).
    ASSERT_TRUE(game->RunUntil([] { return ads::OpenAdKind() == ads::AdKind::None; }, 10));
    game->Tap("Slot3");
    ASSERT_TRUE(LeavesFor("LoadGame", 8));
    ASSERT_TRUE(LeavesFor("Game", 4));
    EXPECT_EQ(Store().GetInt("LevelID", -1), 2);

    // And home from the race's pause menu.
    game->RunSeconds(5.5);
    game->Tap("Pause");
    game->RunSeconds(0.5);
    game->Tap("Home");
    EXPECT_TRUE(LeavesFor("Menu", 1));
}

// A build without the screen a button leads to: the truck screens say so once and stay usable.
TEST_F(RaceFlowChain, AScreenMissingFromTheBuildLeavesTheTruckScreensUsable) {
    struct Case {
        const char* scene;
        int nextLevel;
        const char* missing;
        const char* firstTap;  // chooses a truck first (the car selection's buttons come with it)
        const char* then;      // another button still leads on
        const char* thenScene;
    } cases[] = {
        {"SelectTruck", 0, "SelectLevel", "Slot2", "Wheels", "Wheels"},
        {"Garage", 0, "SelectLevel", nullptr, "Back", "SelectTruck"},
        {"Wheels", 0, "SelectLevel", nullptr, "Back", "SelectTruck"},
        {"Wheels", 1, "Game", nullptr, "Home", "Menu"},
    };
    for (const Case& c : cases) {
        Store().SetInt("NextLevel", c.nextLevel);
        Store().SetInt("WheelID", 0);
        SceneManager::LoadScene(c.scene);
        ASSERT_TRUE(LeavesFor(c.scene, 1)) << c.scene;
        game->RunFrames(2);
        if (c.firstTap) {
            game->Tap(c.firstTap);
            game->RunSeconds(2);
        }
        SceneManager::ForgetScene(c.missing);
        Log::Clear();
        if (std::string(c.scene) == "Wheels") game->Tap("Wheel2");
        game->Tap("Go");
        game->Tap("Go");
        game->RunSeconds(0.5);
        EXPECT_EQ(game->Scene(), c.scene) << c.scene << " " << c.missing;
        if (std::string(c.scene) == "Wheels") {
            EXPECT_EQ(Store().GetInt("WheelID", -1), 0) << "nothing is saved for a change that cannot happen";
        }
        int lines = 0;
        for (const auto& l : Log::Lines()) lines += l.find('"' + std::string(c.missing) + '"') != std::string::npos;
        EXPECT_EQ(lines, 1) << c.scene << " " << c.missing;
        game->Tap(c.then);
        EXPECT_TRUE(LeavesFor(c.thenScene, 0.5)) << c.scene << " then " << c.then;
        pickers::RegisterScenes();
    }
}

}  // namespace
