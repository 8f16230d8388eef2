// The wheels and antenna screen: fitting, unlocking for 250 stars or through a rewarded advert,
// the unlock panel's life, the back key, leaving, and odd saved lists.
#include "Scripts/WheelAntena.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/game/pickers/PickerFixture.h"

using namespace platform;

namespace {

// These tests tap wheels and antennas by number, each kind with its own padlocks and its own
// 64-entry list in the store. A tap on an owned item fits it; a tap on a locked one either spends
// 250 stars at once or opens the unlock panel, which holds back other taps until it closes. Go
// then saves the fitted ids.
class WheelsScreen : public pickers::PickerTest {
protected:
    game::WheelAntena& Open() { return PickerTest::Open<game::WheelAntena>("Wheels", "WheelAntena"); }
};

TEST_F(WheelsScreen, FreshInstallOwnsWheelsZeroToFourAndNoAntenna) {
    auto& s = Open();
    // Padlocks start at wheel 5 but already at antenna 1, as antenna 0 is free.
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(Shown("Wheel" + std::to_string(i) + "Padlock"), i >= 5) << i;
        EXPECT_EQ(Shown("Antenna" + std::to_string(i) + "Padlock"), i >= 1) << i;
    }
    // Antenna 0 is fitted as no antenna at all.
    game->Tap("Antenna0");
    EXPECT_EQ(s.AntenaID, 0);
    EXPECT_FALSE(s.MainAntenaImg->enabled());
    game->Tap("Wheel3");
    EXPECT_EQ(s.WheelID, 3);
    EXPECT_EQ(s.MainWheelImg[0]->sprite, s.Trucks->Wheels[3]);
}

// The quest string starts with three types, followed by their counters. Type 9 in first place
// moves entry 3 when a wheel is unlocked, and type 10 in second place moves entry 4 for an
// antenna.
TEST_F(WheelsScreen, ExactlyTheStarsUnlockAtOnceAndAdvanceTheQuest) {
    struct Case {
        const char* control;
        const char* listKey;
        const char* quests;
        const char* questsAfter;
        int item;
    } cases[] = {{"Wheel9", "WheelString", "9,3,11,0,0,0,0,0,0", "9,3,11,1,0,0,0,0,0", 9},
                 {"Antenna9", "AntenaString", "0,10,11,0,0,0,0,0,0", "0,10,11,0,1,0,0,0,0", 9}};
    for (const Case& c : cases) {
        // Refilled for each case, since the one before spent everything.
        Store().SetInt("Stars", 250);
        Store().SetString("QuestType", c.quests);
        auto& s = Open();
        game->Tap(c.control);
        EXPECT_EQ(s.Stars, 0) << c.control;
        EXPECT_EQ(Store().GetInt("Stars", -1), 0);
        // 64 digits and 63 commas make 127.
        EXPECT_EQ(Store().GetString(c.listKey, "").size(), 127u) << "64 entries, no trailing comma";
        EXPECT_EQ(Store().GetString(c.listKey, "").substr(2 * c.item, 1), "1");
        EXPECT_EQ(Store().GetString("QuestType", ""), c.questsAfter);
        EXPECT_EQ(s.unlockGroup->alpha, 0);
    }
}

TEST_F(WheelsScreen, OneStarShortOpensThePanelForFiveSecondsAndBlocksTaps) {
    Store().SetInt("Stars", 249);
    auto& s = Open();
    game->Tap("Wheel8");
    game->RunFrames(1);
    EXPECT_EQ(s.unlockGroup->alpha, 1);
    EXPECT_FALSE(s.AllowTap);
    // A direct call goes past the panel's cover, so this checks that the handler itself refuses
    // while AllowTap is false.
    s.TapWheel(2);  // under the panel nothing is fitted
    EXPECT_NE(s.WheelID, 2);
    EXPECT_EQ(Store().GetInt("Stars", -1), 249);
    // The two waits bracket the five seconds: still open after about 4.8, closed by about 5.2.
    game->RunSeconds(4.8);
    EXPECT_EQ(s.unlockGroup->alpha, 1);
    game->RunSeconds(0.4);
    EXPECT_EQ(s.unlockGroup->alpha, 0);
    EXPECT_TRUE(s.AllowTap);
    EXPECT_FALSE(s.unlockGroup->blocksRaycasts);
}

TEST_F(WheelsScreen, RewardedAdvertUnlocksFreeAndAdvancesTheQuest) {
    Store().SetInt("Stars", 10);
    Store().SetString("QuestType", "10,3,11,0,0,0,0,0,0");
    auto& s = Open();
    // The manager comes along from the Init scene the fixture starts in; the advert below depends
    // on it.
    ASSERT_NE(s.adManager, nullptr);
    game->Tap("Antenna6");
    game->RunFrames(1);
    game->Tap("WatchAd");
    // The reward fits the antenna as well as unlocking it, so the fitted id marks the end of the
    // advert.
    ASSERT_TRUE(game->RunUntil([&] { return s.AntenaID == 6; }, 12));
    EXPECT_EQ(Store().GetString("AntenaString", "").substr(0, 15), "1,0,0,0,0,0,1,0");
    EXPECT_EQ(Store().GetInt("Stars", -1), 10) << "an advert unlock costs nothing";
    EXPECT_EQ(s.Stars, 10);
    // Type 10 stands first here, so its counter is entry 3.
    EXPECT_EQ(Store().GetString("QuestType", ""), "10,3,11,1,0,0,0,0,0");
    EXPECT_EQ(s.unlockGroup->alpha, 0);
    EXPECT_TRUE(s.AllowTap);
    EXPECT_FALSE(Shown("Antenna6Padlock"));
}

TEST_F(WheelsScreen, BackKeyClosesThePanelFirstThenGoesHome) {
    auto& s = Open();
    game->Tap("Wheel7");
    game->RunFrames(1);
    // The first press is used up by the panel, and only the second leaves the screen.
    game->Back();
    EXPECT_EQ(s.unlockGroup->alpha, 0);
    EXPECT_TRUE(s.AllowTap);
    EXPECT_EQ(game->Scene(), "Wheels");
    game->Back();
    EXPECT_TRUE(LeavesFor("Menu", 0.4));
}

TEST_F(WheelsScreen, GoLeadsToTheLevelsOrStraightIntoTheNextRace) {
    for (int next : {0, 1}) {
        Store().SetInt("NextLevel", next);
        // Seeded with another name so that a write shows: the straight road to the race stores
        // "Game", the road to the levels leaves "Menu".
        Store().SetString("SceneName", "Menu");
        auto& s = Open();
        game->Tap("Wheel2");
        game->Tap("Go");
        EXPECT_EQ(Store().GetInt("WheelID", -1), 2);
        EXPECT_EQ(Store().GetInt("AntenaID", -1), s.AntenaID);
        EXPECT_TRUE(LeavesFor(next ? "LoadGame" : "SelectLevel", 0.3)) << next;
        EXPECT_EQ(Store().GetString("SceneName", ""), next ? "Game" : "Menu");
    }
}

TEST_F(WheelsScreen, OddSavedDataNeitherCrashesNorLocksWhatIsOwned) {
    Store().SetString("WheelString", "1,1,x,1");  // short, with an odd entry
    Store().SetString("AntenaString", "");
    Store().SetInt("WheelID", 99);
    Store().SetInt("AntenaID", -4);
    Store().SetInt("TruckID", 5000);
    Store().SetInt("Stars", 500);
    auto& s = Open();
    // Wheel 3 keeps its "1" although the entry before it is odd, while the "x" of wheel 2 counts
    // as locked.
    EXPECT_FALSE(Shown("Wheel3Padlock"));
    EXPECT_TRUE(Shown("Wheel2Padlock"));
    game->RunSeconds(2);  // the blink runs on the first truck's pictures
    game->Tap("Wheel5");
    // Wheel 5 is bought past the end of the four saved entries, so wheel 4 is filled in as "0" and
    // the rest follow up to wheel 63.
    std::string want = "1,1,x,1,0,1";
    for (int i = 6; i < 64; ++i) want += ",0";
    EXPECT_EQ(Store().GetString("WheelString", ""), want) << "padded to 64, odd entries left as they were";
    EXPECT_EQ(s.Stars, 250);
    game->Tap("Go");
    EXPECT_TRUE(LeavesFor("SelectLevel", 0.3));
}

}  // namespace
