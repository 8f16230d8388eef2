// The car selection: opening page, one-tap unlocks, the unlock panel and its advert, choosing a
// truck and the automatic leave, the back key order and the star window's reward.
#include "Scripts/Menu/ParentalManager.h"
#include "Scripts/SelectCar.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/game/pickers/PickerFixture.h"

using namespace platform;

namespace {

// The tests play the car selection as a player would: they fill the store, Open the scene, tap
// slots and buttons by name, then compare the screen's own fields with what was saved. The store
// is filled before Open because the opening page and the star count are taken from it. Saved
// values carry over from one Open to the next within a test, so loops set again what a round may
// have changed.
class CarSelect : public pickers::PickerTest {
protected:
    // Hides the fixture's template of the same name, which is why the call inside has to be
    // qualified.
    game::SelectCar& Open() { return PickerTest::Open<game::SelectCar>("SelectTruck", "SelectCar"); }
};

TEST_F(CarSelect, OpensOnThePageOfTheCurrentTruck) {
    // A page holds fifteen trucks: 14 / 15 is page 0, 15 / 15 is page 1 and 31 / 15 is page 2.
    // Truck 0 comes last so that the slot checks below look at the first page.
    for (auto [truck, page] : {std::pair{14, 0}, {15, 1}, {31, 2}, {0, 0}}) {
        Store().SetInt("TruckID", truck);
        EXPECT_EQ(Open().PageID, page) << truck;
    }
    EXPECT_EQ(Text("Slot5"), "30");
    EXPECT_FALSE(Shown("Slot4/Padlock"));
    // No antenna fitted: nothing on the roof, and the wheels button shows antenna 1 as a hint.
    auto& s = Open();
    EXPECT_FALSE(s.MainAntenaImg[0]->enabled());
    EXPECT_EQ(s.MainAntenaImg[1]->sprite, s.Trucks->Antenas[1]);
}

TEST_F(CarSelect, ExactPriceUnlocksWithOneTapWithoutDrivingIn) {
    Store().SetInt("Stars", 50);
    Store().SetString("QuestType", "3,8,11,0,0,0,0,0,0");
    auto& s = Open();
    game->Tap("Slot6");
    EXPECT_EQ(s.Stars, 0);
    EXPECT_EQ(Store().GetInt("Stars", -1), 0);
    // Flags are one digit and a comma, so 15 characters cover trucks 0 to 7; truck 6 has turned to
    // 1 and truck 5 is still locked.
    EXPECT_EQ(Store().GetString("CarString", "").substr(0, 15), "1,1,1,1,1,0,1,0");
    // The 8 is second of the first three entries, so the second of the next three goes up. In the
    // next test the 8 comes first, and the fourth entry rises instead.
    EXPECT_EQ(Store().GetString("QuestType", ""), "3,8,11,0,1,0,0,0,0");
    EXPECT_FALSE(s.CarRunning);
    EXPECT_TRUE(s.AllowScroll);
    EXPECT_FALSE(Shown("Slot6/Padlock"));
    // The second tap chooses it.
    game->Tap("Slot6");
    EXPECT_TRUE(s.CarRunning);
}

TEST_F(CarSelect, OneStarShortThenTheAdvertUnlocksForFree) {
    // Truck 5 costs 30, so 29 stars open the unlock panel instead of buying it.
    Store().SetInt("Stars", 29);
    Store().SetString("QuestType", "8,3,11,0,0,0,0,0,0");
    auto& s = Open();
    game->Tap("Slot5");
    game->RunFrames(1);
    EXPECT_EQ(s.unlockGroup->alpha, 1);
    EXPECT_EQ(Text("UnlockText"), "30");
    EXPECT_FALSE(s.AllowScroll);
    game->Tap("WatchAd");
    ASSERT_TRUE(game->RunUntil([&] { return s.CarSplit.Owned(5); }, 12));
    EXPECT_EQ(Store().GetString("CarString", "").substr(0, 13), "1,1,1,1,1,1,0");
    // The advert paid for the truck, so the stars stay at 29.
    EXPECT_EQ(Store().GetInt("Stars", -1), 29);
    EXPECT_EQ(s.Stars, 29);
    EXPECT_EQ(Store().GetString("QuestType", ""), "8,3,11,1,0,0,0,0,0");
    EXPECT_EQ(s.unlockGroup->alpha, 0);
    EXPECT_TRUE(s.AllowScroll);
}

TEST_F(CarSelect, AChosenTruckDrivesInAndLeavesByItselfAfter675Seconds) {
    // NextLevel picks the way out: 0 leads to "SelectLevel" and keeps SceneName, 1 leads to
    // "LoadGame" and sets SceneName to "Game".
    for (int next : {0, 1}) {
        Store().SetInt("NextLevel", next);
        // Starts at something other than -1, so the reset checked below can be seen.
        Store().SetInt("EventCar", 3);
        Store().SetString("SceneName", "Menu");
        auto& s = Open();
        game->Tap("Slot2");
        EXPECT_FALSE(Shown("Go")) << "the buttons come with the truck";
        // Stops just short of the 6.75 seconds; the 0.1 further down crosses it, at 6.8.
        game->RunSeconds(6.7);
        EXPECT_EQ(s.MainTruck->anchoredPosition().x, 0);
        EXPECT_EQ(s.scrollGroup->alpha, 0);
        EXPECT_TRUE(s.AllowTap);
        game->RunSeconds(0.1);
        EXPECT_FALSE(s.AllowTap) << "the loading bar is full";
        EXPECT_EQ(Store().GetInt("TruckID", -1), 2);
        EXPECT_EQ(Store().GetInt("EventCar", 0), -1);
        EXPECT_TRUE(LeavesFor(next ? "LoadGame" : "SelectLevel", 0.25)) << next;
        EXPECT_EQ(Store().GetString("SceneName", ""), next ? "Game" : "Menu");
    }
}

TEST_F(CarSelect, AButtonBeforeTheBarIsFullStopsTheAutomaticLeave) {
    auto& s = Open();
    game->Tap("Slot1");
    game->RunSeconds(2);
    game->Tap("Wheels");
    EXPECT_TRUE(LeavesFor("Wheels", 0.3));
    (void)s;
}

TEST_F(CarSelect, BackKeyClosesStarWindowThenPanelThenLeaves) {
    auto& s = Open();
    // A bare object serves as the star window, so it can be open together with the unlock panel
    // without passing the gate.
    GameObject& window = SceneManager::ActiveScene().CreateObject("StarWindow");
    s.shopGroup = &window;
    game->Tap("Slot9");
    game->RunFrames(1);
    game->Back();
    EXPECT_FALSE(window.activeSelf());
    EXPECT_EQ(s.unlockGroup->alpha, 1);
    game->Back();
    EXPECT_EQ(s.unlockGroup->alpha, 0);
    EXPECT_EQ(game->Scene(), "SelectTruck");
    s.shopGroup = nullptr;
    game->Back();
    EXPECT_TRUE(LeavesFor("Menu", 0.3));
}

TEST_F(CarSelect, AStarRewardFromTheGateShowsAtOnce) {
    Store().SetInt("Stars", 120);
    auto& s = Open();
    auto& gate = *game->Get("ParentalManager").GetComponent<game::ParentalManager>();
    game->Tap("StarShop");
    EXPECT_TRUE(s.shopGroup->activeSelf());
    // Reads the right answer from the gate itself, as the test can't know the sum; the search
    // relies on that answer being among those offered.
    int right = 0;
    while (gate.Answers[right] != gate.MathAnswer) ++right;
    game->Tap("Answer" + std::to_string(right));
    game->Tap("WatchAdStars");
    // The advert adds 500 to the 120 stars.
    ASSERT_TRUE(game->RunUntil([&] { return s.Stars == 620; }, 12));
    EXPECT_EQ(Text("StarText"), "620");
    EXPECT_EQ(Store().GetInt("Stars", -1), 620);
    // The back key closes the star window before anything else.
    game->Back();
    EXPECT_FALSE(s.shopGroup->activeSelf());
    EXPECT_EQ(game->Scene(), "SelectTruck");
    // And the stars are there to spend: one tap unlocks truck 12 (400).
    s.PageID = 0;
    game->Tap("Slot12");
    EXPECT_EQ(Store().GetInt("Stars", -1), 220);
}

// An advert that ends without its reward leaves its screen waiting; the next advert, asked for by
// the other window of this scene, pays only what that window offered.
TEST_F(CarSelect, EachAdvertPaysOnlyItsOwnReward) {
    const bool truckFirst[] = {true, false};
    for (bool truckLeftEarly : truckFirst) {
        // Both values are set again each round. The first round ends with 529 stars, which would
        // buy truck 5 in one tap, and no advert would be asked for.
        Store().SetInt("Stars", 29);
        Store().SetString("CarString", pickers::Flags(128, {0, 1, 2, 3, 4}));
        auto& s = Open();
        auto& gate = *game->Get("ParentalManager").GetComponent<game::ParentalManager>();
        auto askTruck = [&] {
            game->Tap("Slot5");
            game->RunFrames(1);
            game->Tap("WatchAd");
        };
        auto askStars = [&] {
            game->Tap("StarShop");
            int right = 0;
            while (gate.Answers[right] != gate.MathAnswer) ++right;
            game->Tap("Answer" + std::to_string(right));
            game->Tap("WatchAdStars");
        };
        // The first advert is left before its reward.
        truckLeftEarly ? askTruck() : askStars();
        ASSERT_TRUE(game->RunUntil([] { return ads::OpenAdKind() == ads::AdKind::Rewarded; }, 2));
        ads::DismissOpenAd();
        game->RunSeconds(6);  // the unlock panel's life runs out
        if (!truckLeftEarly) game->Back();  // the star window closes
        // The second one is watched to its reward.
        truckLeftEarly ? askStars() : askTruck();
        // Waits for the advert to open before waiting for it to close: no advert is open at first
        // either, so the second wait alone could end at once.
        ASSERT_TRUE(game->RunUntil([] { return ads::OpenAdKind() == ads::AdKind::Rewarded; }, 2));
        ASSERT_TRUE(game->RunUntil([] { return ads::OpenAdKind() == ads::AdKind::None; }, 12));
        game->RunFrames(3);
        const char* what = truckLeftEarly ? "stars watched for" : "truck watched for";
        // With the truck's advert left early, truck 5 stays locked and the stars become 29 + 500 =
        // 529; the other way round, the truck is owned and the stars stay at 29.
        EXPECT_EQ(s.CarSplit.Owned(5), !truckLeftEarly) << what;
        // Each flag takes two characters, so truck 5 is at position 10.
        EXPECT_EQ(Store().GetString("CarString", "").substr(10, 1), truckLeftEarly ? "0" : "1") << what;
        EXPECT_EQ(Store().GetInt("Stars", -1), truckLeftEarly ? 529 : 29) << what;
        EXPECT_EQ(s.Stars, truckLeftEarly ? 529 : 29) << what;
    }
}

TEST_F(CarSelect, OddSavedDataNeitherCrashesNorLocksWhatIsOwned) {
    Store().SetString("CarString", "1,0,x,1");
    Store().SetInt("TruckID", 9999);
    Store().SetInt("AntenaID", 77);
    Store().SetInt("NumCars", -5);
    auto& s = Open();
    EXPECT_EQ(s.NumCars, 0);
    EXPECT_FALSE(Shown("Slot0"));
    game->RunSeconds(1);
    // TruckID is still 9999, far past 175 trucks, so the opening page has to be held to the last
    // one.
    Store().SetInt("NumCars", 175);
    auto& t = Open();
    EXPECT_EQ(t.PageID, t.Pages - 1) << "the last page that holds trucks, not an empty one past it";
    EXPECT_TRUE(Shown("Slot0"));
    t.PageID = 0;
    // Setting PageID by hand doesn't redraw the slots, so this must follow before the padlocks are
    // read.
    t.SetUpIcons();
    // In "1,0,x,1" the unreadable third flag counts as locked and doesn't shift the fourth, so
    // truck 3 is still owned.
    EXPECT_FALSE(Shown("Slot3/Padlock"));
    EXPECT_TRUE(Shown("Slot2/Padlock"));
    game->Tap("Slot3");
    EXPECT_TRUE(t.CarRunning);
    // Longer than the 6.75 seconds of the automatic leave, so no further tap is needed.
    game->RunSeconds(7);
    EXPECT_EQ(game->Scene(), "SelectLevel");
    EXPECT_EQ(Store().GetString("CarString", ""), "1,0,x,1") << "nothing unlocked, nothing written";
}

}  // namespace
