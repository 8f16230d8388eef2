// The garage: prices and affordability, preview against choice, unlocking on another page, tabs
// and leaving.
#include "Scripts/SelectTruck.h"
#include "tests/game/pickers/PickerFixture.h"

using namespace platform;

namespace {

// Settings go into the store first, then Open loads the garage, and taps on named controls drive
// it. Checks compare three things: what is on screen, the controller's own fields (the preview and
// the pages), and what ended up in the store. Slot names are shared by the three tabs, so a test
// has to tap the tab before the slot it means.
class GarageScreen : public pickers::PickerTest {
protected:
    game::SelectTruck& Open() { return PickerTest::Open<game::SelectTruck>("Garage", "SelectTruck"); }
    // Which of Home, Go, Unlock, WatchAd show.
    std::string Bar() {
        std::string s;
        // One digit per control in this order, so "1001" means Home and WatchAd show while Go and
        // Unlock are hidden.
        for (const char* n : {"Home", "Go", "Unlock", "WatchAd"}) s += Shown(n) ? "1" : "0";
        return s;
    }
};

// Truck 5 and wheel 7 are tried one star short and at the exact price, and antenna 1 only one star
// short. When short, Home is hidden on the truck tab ("0001") but stays on the other two ("1001").
TEST_F(GarageScreen, PricePanelAtTheEdgesOfAffordability) {
    struct Case {
        int stars;
        // Null stays on the tab the garage opens with, the trucks.
        const char* tab;
        int slot;
        const char* priceLine;
        bool affordable;
        const char* bar;
        const char* label;
    } cases[] = {
        {29, nullptr, 5, "UNLOCK: 30", false, "0001", "WATCH AD TO UNLOCK TRUCK"},
        {30, nullptr, 5, "UNLOCK: 30", true, "1010", "UNLOCK TRUCK"},
        {199, "TabWheels", 7, "UNLOCK: 200", false, "1001", "WATCH AD TO UNLOCK WHEELS"},
        {200, "TabWheels", 7, "UNLOCK: 200", true, "1010", "UNLOCK WHEELS"},
        {199, "TabAntennas", 1, "UNLOCK: 200", false, "1001", "WATCH AD TO UNLOCK ANTENNA"},
    };
    for (const Case& c : cases) {
        // The store outlives each reopening, so every round sets its own stars. No round taps
        // Unlock, which keeps the same slot locked for the next row.
        Store().SetInt("Stars", c.stars);
        Open();
        if (c.tab) game->Tap(c.tab);
        game->Tap("Slot" + std::to_string(c.slot));
        EXPECT_EQ(Text("PriceText"), c.priceLine) << c.stars;
        EXPECT_EQ(Shown("PricePrompt"), !c.affordable) << c.stars;
        EXPECT_EQ(Bar(), c.bar) << c.stars << " " << (c.tab ? c.tab : "trucks");
        // Only the label of the button on show is read.
        EXPECT_EQ(Text(c.affordable ? "UnlockLabel" : "WatchAdLabel"), c.label);
        if (c.affordable) {
            EXPECT_EQ(Text("UnlockPrice"), std::to_string(c.tab ? 200 : 30));
        }
    }
}

// The not-enough-stars prompt offers an advert only when one can be watched.
TEST_F(GarageScreen, ThePromptOffersAnAdvertOnlyWithAdvertsOn) {
    struct Case {
        int showAds;
        const char* tab;
        int slot;
        const char* prompt;
        const char* bar;
    } cases[] = {
        {1, "TabWheels", 7, "NOT ENOUGH STARS! WATCH A SHORT AD TO UNLOCK THESE WHEELS?", "1001"},
        {1, "TabAntennas", 3, "NOT ENOUGH STARS! WATCH A SHORT AD TO UNLOCK THIS ANTENNA?", "1001"},
        {0, "TabWheels", 7, "NOT ENOUGH STARS! WIN MORE IN A RACE TO UNLOCK THESE WHEELS.", "1000"},
        {0, "TabAntennas", 3, "NOT ENOUGH STARS! WIN MORE IN A RACE TO UNLOCK THIS ANTENNA.", "1000"},
        {0, "TabTrucks", 9, "NOT ENOUGH STARS! WIN MORE IN A RACE TO UNLOCK THIS TRUCK.", "0000"},
    };
    // Ten stars are below every price here, so the rows differ only by adverts and tab. Without
    // adverts the truck tab is left with none of the four buttons.
    for (const Case& c : cases) {
        Store().SetInt("ShowAds", c.showAds);
        Store().SetInt("Stars", 10);
        Open();
        game->Tap(c.tab);
        game->Tap("Slot" + std::to_string(c.slot));
        EXPECT_EQ(Text("PricePrompt"), c.prompt) << c.showAds << " " << c.tab;
        EXPECT_EQ(Bar(), c.bar) << c.showAds << " " << c.tab;
    }
}

// Truck 5 costs exactly the 30 stars saved, so the balance must reach 0 and not be refused. The
// quest string is compared whole, so a change to any entry fails.
TEST_F(GarageScreen, ExactPriceUnlockLeavesNothingAndAdvancesNoQuest) {
    Store().SetInt("Stars", 30);
    Store().SetString("QuestType", "8,9,10,0,0,0,0,0,0");
    auto& s = Open();
    game->Tap("Slot5");
    game->Tap("Unlock");
    EXPECT_EQ(Store().GetInt("Stars", -1), 0);
    EXPECT_EQ(Text("StarText"), "0");
    // Thirteen characters are seven flags and six commas: trucks 0 to 4 from the first run, the
    // new truck 5, and truck 6 still locked.
    EXPECT_EQ(Store().GetString("CarString", "").substr(0, 13), "1,1,1,1,1,1,0");
    EXPECT_EQ(Store().GetString("QuestType", ""), "8,9,10,0,0,0,0,0,0");
    // Unlocking also makes the truck the choice, which is why Go replaces Unlock in the bar.
    EXPECT_EQ(s.TruckTmp, 5);
    EXPECT_EQ(Bar(), "1100");
    EXPECT_FALSE(Shown("Slot5/Padlock"));
}

// The controller's TruckID follows the preview, while the stored TruckID must keep the last owned
// choice.
TEST_F(GarageScreen, ALockedPreviewRevertsOnATabSwitchAndIsNeverSaved) {
    Store().SetInt("TruckID", 2);
    auto& s = Open();
    const auto chosen = s.MainTruckImg[0]->sprite;
    game->Tap("Slot9");  // locked: only previewed
    EXPECT_EQ(s.TruckID, 9);
    EXPECT_NE(s.MainTruckImg[0]->sprite, chosen);
    game->Tap("TabWheels");
    EXPECT_EQ(s.TruckID, 2);
    EXPECT_EQ(s.MainTruckImg[0]->sprite, chosen);
    game->Tap("TabTrucks");
    // This second locked preview is still up when Back is tapped, so the stored 2 shows that
    // leaving does not save it.
    game->Tap("Slot11");
    EXPECT_FALSE(Shown("Go")) << "a truck that cannot be paid for offers only the advert";
    game->Tap("Back");
    EXPECT_EQ(Store().GetInt("TruckID", -1), 2);
    EXPECT_TRUE(LeavesFor("SelectTruck", 0.3));
}

TEST_F(GarageScreen, UnlockingWhatWasPreviewedOnAnotherPage) {
    Store().SetInt("Stars", 1000);
    auto& s = Open();
    game->Tap("Slot12");  // truck 12, locked, 400 stars
    game->Tap("NextPage");
    // Lets the slide finish before the next tap.
    game->RunSeconds(0.4);
    ASSERT_EQ(s.PageIDA, 1);
    EXPECT_EQ(s.TruckID, 12) << "the preview lives on across page turns";
    // Slot12 stands for another truck on this page, so its padlock is compared with its state
    // before the unlock rather than with a fixed value.
    const bool lockShown = Shown("Slot12/Padlock");
    game->Tap("Unlock");
    EXPECT_EQ(Store().GetInt("Stars", -1), 600);
    // Flags are one character plus a comma, so entry n starts at 2n, and truck 12 is at 24.
    EXPECT_EQ(Store().GetString("CarString", "").substr(24, 1), "1");
    EXPECT_EQ(s.tmpPageIDA, 1) << "the page shown is recorded";
    EXPECT_EQ(Shown("Slot12/Padlock"), lockShown) << "this page's padlocks are not touched";
    game->Tap("PrevPage");
    game->RunSeconds(0.4);
    EXPECT_FALSE(Shown("Slot12/Padlock"));
    game->Tap("Go");
    // Go is tapped from page 0, yet the saved page is 1, the one recorded at the unlock.
    EXPECT_EQ(Store().GetInt("PageIDA", -1), 1);
}

TEST_F(GarageScreen, WatchingTheAdvertUnlocksThePreviewedItemForFree) {
    Store().SetInt("Stars", 10);
    auto& s = Open();
    game->Tap("TabWheels");
    game->Tap("Slot8");
    game->Tap("WatchAd");
    // The reward arrives only after the advert has played, so ownership is polled for up to 12
    // seconds.
    ASSERT_TRUE(game->RunUntil([&] { return s.WheelSplit.Owned(8); }, 12));
    // Nineteen characters cover wheels 0 to 9: the five first-run wheels plus wheel 8.
    EXPECT_EQ(Store().GetString("WheelString", "").substr(0, 19), "1,1,1,1,1,0,0,0,1,0");
    EXPECT_EQ(Store().GetInt("Stars", -1), 10);
    EXPECT_EQ(s.WheelTmp, 8);
    EXPECT_EQ(Bar(), "1100");
    game->Tap("Go");
    EXPECT_EQ(Store().GetInt("WheelID", -1), 8);
}

TEST_F(GarageScreen, PagesTurnAndSnapBackAtTheEnds) {
    auto& s = Open();
    game->Tap("TabWheels");
    EXPECT_FALSE(Shown("PrevPage"));
    // Called directly because the arrow is hidden on page 0 and cannot be tapped.
    s.MoveLeftRight(1);  // page 0: no page before, the slide still runs
    EXPECT_FALSE(s.AllowScroll);
    game->RunSeconds(0.4);
    EXPECT_EQ(s.PageIDB, 0);
    // Pages 0 to 3 take 15 wheels each, 60 of 64, which leaves Slot0 to Slot3 filled on page 4.
    // SetUpIcons has to follow a page set by hand, or the old icons stay.
    s.PageIDB = 4;
    s.SetUpIcons();
    EXPECT_FALSE(Shown("Slot4")) << "the last wheel page holds 4";
    EXPECT_TRUE(Shown("Slot3"));
    game->Drag("Grid", -300, 0);
    game->RunSeconds(0.4);
    EXPECT_EQ(s.PageIDB, 4);
    EXPECT_EQ(s.PageIDA, 0) << "each tab has its own page";
}

TEST_F(GarageScreen, GameGoesStraightIntoTheRaceAfterOneWithoutWritingTheSceneName) {
    // A nonzero NextLevel makes Go skip the level selection and lead to LoadGame.
    Store().SetInt("NextLevel", 1);
    Store().SetString("SceneName", "Game");
    Open();
    game->Tap("Go");
    EXPECT_TRUE(LeavesFor("LoadGame", 0.3));
}

TEST_F(GarageScreen, OddSavedPagesAndIdsShowEmptySlotsAndNoCrash) {
    Store().SetInt("PageIDA", 40);
    Store().SetInt("TruckID", -3);
    Store().SetInt("WheelID", 640);
    // Three flags only: truck 2 is owned by the last of them, and truck 3 has no entry and so
    // reads as locked.
    Store().SetString("CarString", "1,1,1");
    Store().SetInt("NumCars", 100000);
    auto& s = Open();
    EXPECT_FALSE(Shown("Slot0"));
    EXPECT_TRUE(Shown("PrevPage"));
    EXPECT_TRUE(Shown("NextPage"));
    // The stored count of 100000 gives way to the catalogue's own count.
    EXPECT_EQ(s.NumCars, s.Trucks->Count());
    s.PageIDA = 0;
    s.SetUpIcons();
    EXPECT_FALSE(Shown("Slot2/Padlock"));
    EXPECT_TRUE(Shown("Slot3/Padlock"));
    // Keeps the screen running for a while with the odd ids still loaded.
    game->RunSeconds(2);
}

}  // namespace
