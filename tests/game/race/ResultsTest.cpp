// What a finished race pays and records, and what a race left early does not.
#include "RaceFixture.h"
#include "platform/anim/Animator.h"
#include "platform/store/FlagList.h"

using namespace platform;
using racetest::RaceTest;

namespace {

class Results : public RaceTest {
protected:
    // Starts the race, then finishes it in `place`.
    void FinishIn(int place) {
        // Saved values the race is to read must be in the store before this call.
        StartRace();
        // The qualified name is needed, as a plain FinishIn would call this method again without
        // end.
        RaceTest::FinishIn(place);
    }
    std::string CupState() { return Gc().FinalCup->currentState(); }
};

TEST_F(Results, CupCycleAndCoins) {
    struct Case {
        int cupsBefore, coinsBefore, place;
        int cups, coins;
        std::string state;
    };
    // Only a win adds a cup. The fifth also pays a coin (4 cups and 2 coins become 5 and 3), and
    // the next win starts again at 1 with the coins kept. Second and third place leave both counts
    // alone.
    const Case cases[] = {
        {0, 0, 1, 1, 0, "FinalCup1-1"}, {3, 0, 1, 4, 0, "FinalCup1-4"}, {4, 2, 1, 5, 3, "FinalCup1-5"},
        {5, 3, 1, 1, 3, "FinalCup1-1"}, {2, 0, 2, 2, 0, "FinalCup2"},   {2, 0, 3, 2, 0, "FinalCup3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state + " from " + std::to_string(c.cupsBefore));
        MakeGame(1);
        Store().SetInt("GoldCups", c.cupsBefore);
        Store().SetInt("Coins", c.coinsBefore);
        FinishIn(c.place);
        // Just past the one-second fade, after which the results are saved.
        Game().RunSeconds(1.1);
        EXPECT_EQ(CupState(), c.state);
        // The default of -1 matches no case, so a key that was not written fails here.
        EXPECT_EQ(Store().GetInt("GoldCups", -1), c.cups);
        EXPECT_EQ(Store().GetInt("Coins", -1), c.coins);
    }
}

TEST_F(Results, FirstWinFromAFreshInstall) {
    Store().SetString("RaceStats", "0,0,0,0");
    Store().SetInt("LevelID", 4);
    Store().SetInt("Stars", 20);
    FinishIn(1);
    // The buttons fade for a second while the star counter comes down again.
    Game().RunSeconds(0.5);
    // Halfway through the fade the buttons still show and nothing has been saved.
    EXPECT_GT(Gc().butGroup[0]->alpha, 0);
    EXPECT_FALSE(Store().HasKey("GoldCups"));
    Game().RunSeconds(0.6);
    EXPECT_EQ(Gc().butGroup[0]->alpha, 0);
    EXPECT_EQ(Store().GetInt("GoldCups", -1), 1);
    // The entries are races, first, second and third places, so one win raises the first two.
    EXPECT_EQ(Store().GetString("RaceStats", ""), "1,1,0,0");
    // The entry of the level just raced, 4, takes the first-place ribbon, 3. LevelID moves on only
    // afterwards, to 5.
    EXPECT_EQ(ListEntryInt(Store().GetString("LevelString", ""), 4), 3);
    EXPECT_EQ(SplitList(Store().GetString("LevelString", "")).size(), 72u);
    EXPECT_EQ(Store().GetInt("LevelID", -1), 5);
    EXPECT_EQ(Store().GetInt("Stars", -1), 20);
    // Balloon 6 s after the results are saved, 7 s after the finish.
    Game().RunSeconds(5.8);
    // 0.5 + 0.6 + 5.8 = 6.9 s after the finish, just short of the change; the next wait passes it
    // at 7.2 s.
    EXPECT_EQ(Game().Scene(), "Game");
    Game().RunSeconds(0.3);
    EXPECT_EQ(Game().Scene(), "Balloon");
}

TEST_F(Results, StarsPickedUpAreSavedWithTheResultsOnly) {
    Store().SetInt("Stars", 100);
    // The steps of FinishIn are spelled out here because the stars have to be collected between
    // the go and the finish.
    StartRace();
    RunToGo();
    auto& gc = Gc();
    gc.AddStar(1);
    gc.AddStar(10);
    Game().RunSeconds(1);
    // The counter shows saved and new stars together: 100 + 1 + 10.
    EXPECT_EQ(gc.starTxt->text(), "111");
    EXPECT_EQ(Store().GetInt("Stars", -1), 100) << "not while racing";
    Place(*gc.carTransform, 905);
    RunSteps(1);
    Game().RunSeconds(0.5);
    EXPECT_EQ(Store().GetInt("Stars", -1), 100) << "not while the buttons fade";
    Game().RunSeconds(0.6);
    EXPECT_EQ(Store().GetInt("Stars", -1), 111);
}

TEST_F(Results, RibbonsAndTheNextLevel) {
    struct Case {
        int level;
        std::string entry;  // before
        int place;
        std::string after;
        int next;
    };
    // A placing earns ribbon 4 - place, so third earns 1, and the entry keeps the better of old
    // and new.
    const Case cases[] = {
        {10, "2", 3, "2", 11},  // a worse placing keeps the ribbon, still moves on
        {10, "4", 3, "1", 11},  // "4" reads as no ribbon
        {10, "1", 2, "2", 11},
        {53, "0", 1, "3", 0},  // the last level wraps to the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MakeGame(1);
        Store().SetInt("LevelID", c.level);
        // Zeros for the other levels, with this case's entry at its own level.
        const std::string before = SetListEntry(RepeatList("0", 71, "0"), c.level, c.entry);
        Store().SetString("LevelString", before);
        Store().SetString("RaceStats", "7,3,2,1");
        FinishIn(c.place);
        Game().RunSeconds(1.1);
        EXPECT_EQ(SplitList(Store().GetString("LevelString", ""))[c.level], c.after);
        EXPECT_EQ(Store().GetInt("LevelID", -1), c.next);
        EXPECT_EQ(ListEntryInt(Store().GetString("RaceStats", ""), 0), 8);
        // The place is also the index of its count: from "7,3,2,1" a third place turns entry 3
        // from 1 into 2.
        EXPECT_EQ(ListEntryInt(Store().GetString("RaceStats", ""), c.place), c.place == 1 ? 4 : c.place == 2 ? 3 : 2);
    }
}

TEST_F(Results, EventWinsCountUpToFifty) {
    struct Case {
        int winsBefore, place;
        int wins, prize;
        std::string state;
    };
    // The prize is set only when the count rises: 49 becomes 50 and pays, while a win at 50
    // changes neither.
    for (const Case& c : {Case{12, 1, 13, 1, "FinalCupEvent"}, Case{49, 1, 50, 1, "FinalCupEvent"},
                         Case{50, 1, 50, 0, "FinalCupEvent"}, Case{12, 2, 12, 0, "Hidden"}}) {
        SCOPED_TRACE(std::to_string(c.winsBefore) + " place " + std::to_string(c.place));
        MakeGame(1);
        // Replaces the -1 that MakeGame wrote, so it must come after it to make this an event
        // race.
        Store().SetInt("EventCar", 174);
        Store().SetInt("EventWins", c.winsBefore);
        Store().SetInt("EventPrize", 0);
        Store().SetInt("LevelID", 7);
        FinishIn(c.place);
        Game().RunSeconds(1.1);
        EXPECT_EQ(Store().GetInt("EventWins", -1), c.wins);
        EXPECT_EQ(Store().GetInt("EventPrize", -1), c.prize);
        EXPECT_EQ(CupState(), c.state);
        // An event leaves the ordinary progress alone: same level, no ribbons, no cups.
        EXPECT_EQ(Store().GetInt("LevelID", -1), 7);
        EXPECT_FALSE(Store().HasKey("LevelString"));
        EXPECT_FALSE(Store().HasKey("GoldCups"));
    }
}

TEST_F(Results, QuestCountsAreAddedOnceAtTheEnd) {
    // Entries 0 to 2 are quest types and 3 to 5 their counts. Finishing takes type 0 from 4 to 5,
    // and the item added below takes type 14 from 0 to 1.
    Store().SetString("QuestType", "0,14,12,4,0,0,0,0,0");
    FinishIn(1);
    auto* quests = Gc().questController;
    quests->AddItem(14);
    EXPECT_EQ(Store().GetString("QuestType", ""), "0,14,12,4,0,0,0,0,0") << "nothing before the results";
    Game().RunSeconds(1.1);
    EXPECT_EQ(Store().GetString("QuestType", ""), "0,14,12,5,1,0,0,0,0");
    // Runs past the change of scene, to show that leaving doesn't add the counts a second time.
    Game().RunSeconds(7);
    EXPECT_EQ(Game().Scene(), "Balloon");
    EXPECT_EQ(Store().GetString("QuestType", ""), "0,14,12,5,1,0,0,0,0");
}

TEST_F(Results, ARaceLeftThroughThePauseMenuWritesNothing) {
    Store().SetString("QuestType", "1,3,11,0,0,0,0,0,0");
    StartRace();
    RunToGo();
    Game().Press("Gas");
    Game().RunSeconds(5);
    Gc().AddStar(7);
    Gc().questController->AddItem(1);
    Gc().questController->AddMazeBall();
    Game().Tap("Pause");
    Game().Tap("Home");
    Game().RunFrames(2);
    EXPECT_EQ(Game().Scene(), "Menu");
    // The pause must be undone on the way out, or the menu would inherit its time scale.
    EXPECT_EQ(Time::timeScale(), 1);
    // Checks for the key itself, since even a stored zero would count as a write.
    for (const char* key : {"Stars", "RaceStats", "LevelID", "LevelString", "GoldCups", "Coins", "MazeBalls"})
        EXPECT_FALSE(Store().HasKey(key)) << key;
    EXPECT_EQ(Store().GetString("QuestType", ""), "1,3,11,0,0,0,0,0,0");
}

// Counts at the top of the int range stay there; none wraps round into a negative one.
TEST_F(Results, CountsSaturateAtTheTopOfTheRange) {
    // 40 stars on top of this would pass the limit by 35.
    Store().SetInt("Stars", 2147483647 - 5);
    // The win brings the fifth cup, which pays a coin onto a count already full.
    Store().SetInt("GoldCups", 4);
    Store().SetInt("Coins", 2147483647);
    Store().SetString("RaceStats", "2147483647,2147483647,0,5");
    StartRace();
    RunToGo();
    Gc().AddStar(40);
    Place(*Gc().carTransform, 905);
    RunSteps(1);
    ASSERT_EQ(Gc().myPos, 1);
    Game().RunSeconds(1.1);
    EXPECT_EQ(Store().GetInt("Stars", 0), 2147483647);
    EXPECT_EQ(Store().GetInt("Coins", 0), 2147483647);
    EXPECT_EQ(Store().GetString("RaceStats", ""), "2147483647,2147483647,0,5");
}

// The race reads odd entries as the statistics screen does.
TEST_F(Results, OddStatisticsEntriesCountOnAsTheyAreShown) {
    // The leading space and the plus sign are accepted, so 7 and 8 count on to 8 and 9.
    Store().SetString("RaceStats", " 7,+8,9,10");
    FinishIn(1);
    Game().RunSeconds(1.1);
    EXPECT_EQ(Store().GetString("RaceStats", ""), "8,9,9,10");
}

TEST_F(Results, OddSavedProgressNeverStopsARace) {
    // Unreadable, empty and absent entries count as 0: this reads as 0,0,3,0, and a win makes it
    // 1,1,3,0.
    Store().SetString("RaceStats", "x,,3");
    Store().SetString("LevelString", "x");
    Store().SetInt("LevelID", 1);
    // The part numbers are out of range on purpose; the race must still start and finish with
    // them.
    Store().SetInt("TruckID", 99999);
    Store().SetInt("WheelID", -4);
    Store().SetInt("AntenaID", 500);
    Store().SetInt("GoldCups", 17);
    FinishIn(1);
    Game().RunSeconds(1.1);
    EXPECT_EQ(Store().GetString("RaceStats", ""), "1,1,3,0");
    EXPECT_EQ(SplitList(Store().GetString("LevelString", "")).size(), 72u);
    EXPECT_EQ(ListEntryInt(Store().GetString("LevelString", ""), 1), 3);
    // A cup count beyond the cycle of five starts over at 1, as a full set does.
    EXPECT_EQ(Store().GetInt("GoldCups", -1), 1);
}

}  // namespace
