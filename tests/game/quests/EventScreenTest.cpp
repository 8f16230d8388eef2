// The timed event screen: the road and its prizes, the racing trucks' cooldowns and the advert
// race, the end of the event, the tap sequences and odd saved event progress.
#include <cmath>
#include <string>

#include "ScreenFixture.h"
#include "Scripts/EventManager.h"
#include "Scripts/SavedProgressCheck.h"
#include "platform/clock/FixedClock.h"
#include "platform/store/FlagList.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

using game::EventManager;
using platform::DateTime;
using platform::TimeSpan;

namespace {

// Screen tests write a saved state into the store, open the event screen at a fixed clock time and
// compare what it shows and saves. OpenEvent covers the common case of a win count with the
// pending mark "EventPrize". Tests that need other keys call Make, fill the store and only then
// Open, because the screen reads its state on entry. Starting the scene again keeps the store,
// which is how later visits are tested. This moment lies inside the event: the timer then reads 8d
// 01h 59m 51s, so the end falls just before noon on the 26th.
constexpr const char* kDuring = "2026/08/18 10:00:00";

class EventScreen : public ScreenFixture {
protected:
    // Finds the manager of the screen that is open now, so a test that starts the scene again asks
    // anew instead of keeping the old reference.
    EventManager& Manager() { return Screen<EventManager>("EventManager"); }
    // A prize of 1 marks a payout as pending for the given win count, 0 means nothing is waiting.
    // The ten default stars let a test tell an added prize from an overwritten balance.
    EventManager& OpenEvent(int wins, int prize, int stars = 10) {
        Make(kDuring);
        Store().SetInt("EventCarID", 174);  // as start-up keeps it
        Store().SetInt("EventWins", wins);
        Store().SetInt("EventPrize", prize);
        Store().SetInt("Stars", stars);
        platform::Log::Clear();
        Open("Event");
        return Manager();
    }
    void TapCode(const std::array<int, EventManager::kCodeTaps>& code) {
        for (int id : code) game->Tap("TapArea" + std::to_string(id));
    }
    // A missing or unreadable entry gives a default DateTime, so the caller's range check decides
    // instead of an empty optional being read.
    DateTime Saved(const std::string& key) { return DateTime::Parse(Store().GetString(key, "")).value_or(DateTime{}); }
};

// Position 100 and width 170 are the base values to which each win adds 30. The mark is pending
// here, yet no pop-up opens because zero wins carry no prize.
TEST_F(EventScreen, NoWinsLeaveTheRoadAsItIs) {
    auto& m = OpenEvent(0, 1);
    EXPECT_FLOAT_EQ(m.CarIcon->transform().localPosition().x, 100);
    EXPECT_FLOAT_EQ(m.RoadOn->size().x, 170);
    EXPECT_FALSE(Shown("PrizePopup"));
    EXPECT_EQ(TextOf("EventWins"), "0 / 50");
    EXPECT_EQ(TextOf("EventTitle"), "Summer Truck Festival");
    EXPECT_EQ(TextOf("EventTimer"), "8d 01h 59m 51s");
    EXPECT_EQ(m.CarSelected, 0);
    EXPECT_TRUE(Shown("Race"));
    EXPECT_FALSE(Shown("RaceAfterAd"));
}

// One win count with a pending mark, and what the store must hold once the pop-up has run its
// course.
struct Prize {
    int wins;
    int stars;        // stars after the pop-up
    int prizeAfter;   // "EventPrize" after it
    int wheel, antenna, truck;  // -1: not written
};

class EventPrize : public EventScreen, public ::testing::WithParamInterface<Prize> {};

TEST_P(EventPrize, ThePrizeOfTheWinCountIsPaidOnce) {
    const Prize& p = GetParam();
    auto& m = OpenEvent(p.wins, 1);
    // Icon and lit road move by the same 30 per win: five wins put the icon at 250 and make the
    // road 320 wide.
    EXPECT_FLOAT_EQ(m.CarIcon->transform().localPosition().x, p.wins * 30 + 100);
    EXPECT_FLOAT_EQ(m.RoadOn->size().x, p.wins * 30 + 170);
    // Six seconds outlast the pop-up, so the stars, the mark and the returned taps are final when
    // they are read.
    game->RunSeconds(6);
    EXPECT_EQ(Store().GetInt("Stars", 0), p.stars);
    EXPECT_EQ(TextOf("StarText"), std::to_string(p.stars));
    EXPECT_EQ(Store().GetInt("EventPrize", -1), p.prizeAfter);
    EXPECT_EQ(Store().GetInt("WheelID", -1), p.wheel);
    EXPECT_EQ(Store().GetInt("AntenaID", -1), p.antenna);
    EXPECT_EQ(Store().GetInt("TruckID", -1), p.truck);
    // The ID only names the part that was won. Ownership is the entry at that index in the list,
    // so both have to be saved.
    if (p.wheel >= 0) {
        EXPECT_EQ(platform::ListEntryInt(Store().GetString("WheelString", ""), p.wheel), 1);
    }
    if (p.antenna >= 0) {
        EXPECT_EQ(platform::ListEntryInt(Store().GetString("AntenaString", ""), p.antenna), 1);
    }
    EXPECT_FALSE(Shown("PrizePopup"));
    EXPECT_TRUE(m.AllowTap);
    // The next visit pays nothing more.
    game->Start("Event");
    // The rows whose mark stays at 1 must also gain nothing here, since their win count has no
    // prize.
    game->RunSeconds(6);
    EXPECT_EQ(Store().GetInt("Stars", 0), p.stars);
}

// Starting from 10 stars, 1, 5 and 45 wins add 25, 50 and 250. Counts 2 and 4 are no milestones
// and leave the mark at 1. Counts 10, 30 and 50 give a wheel set, an antenna and the truck, with
// the stars unchanged.
INSTANTIATE_TEST_SUITE_P(Road, EventPrize,
                         ::testing::Values(Prize{1, 35, 0, -1, -1, -1}, Prize{2, 10, 1, -1, -1, -1},
                                           Prize{4, 10, 1, -1, -1, -1}, Prize{5, 60, 0, -1, -1, -1},
                                           Prize{10, 10, 0, 5, -1, -1}, Prize{30, 10, 0, -1, 1, -1},
                                           Prize{45, 260, 0, -1, -1, -1}, Prize{50, 10, 0, -1, -1, 174}));

TEST_F(EventScreen, StarPrizeShowsItsAmountAndIsSavedOnlyAfterItsStars) {
    OpenEvent(25, 1);
    EXPECT_TRUE(Shown("PrizePopup"));
    EXPECT_TRUE(Shown("PrizeStars"));
    EXPECT_EQ(TextOf("PrizeAmount"), "x150");
    // At 2.3 seconds the mark is still pending, and by 2.7 both the 160 stars and the cleared mark
    // are saved. Clearing the mark ahead of the stars would lose the prize if the game stopped in
    // between.
    game->RunSeconds(2.3);
    EXPECT_EQ(Store().GetInt("EventPrize", -1), 1);
    game->RunSeconds(0.4);
    EXPECT_EQ(Store().GetInt("Stars", 0), 160);
    EXPECT_EQ(Store().GetInt("EventPrize", -1), 0);
}

TEST_F(EventScreen, LeavingInTheFirstSecondKeepsThePrizeForNextTime) {
    OpenEvent(1, 1);
    game->RunSeconds(0.5);
    // Half a second in, nothing has been paid, so leaving must touch neither the mark nor the
    // stars.
    game->Back();
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "Menu"; }, 1));
    EXPECT_EQ(Store().GetInt("EventPrize", -1), 1);
    EXPECT_EQ(Store().GetInt("Stars", 0), 10);
}

TEST_F(EventScreen, NoRaceStartsWhileThePrizePopUpHoldsTheScreen) {
    auto& m = OpenEvent(5, 1);
    const std::string timer = Store().GetString("EventCarTimer1", "-");
    game->RunSeconds(1.2);
    ASSERT_FALSE(m.AllowTap);
    // The direct call goes past the button, so the refusal has to come from the method itself
    // while AllowTap is false.
    m.LetsRace(0);
    game->RunSeconds(0.5);
    EXPECT_EQ(game->Scene(), "Event");
    EXPECT_TRUE(m.EventOn) << "the countdowns keep running";
    EXPECT_EQ(Store().GetString("EventCarTimer1", "-"), timer) << "no cooldown for a race that never started";
}

TEST_F(EventScreen, AllWheelsOwnedShowsTheAllOwnedPictureAndSavesNothing) {
    Make(kDuring);
    const std::string all = platform::RepeatList("1", 63, "1");
    Store().SetString("WheelString", all);
    Store().SetInt("EventWins", 10);
    Store().SetInt("EventPrize", 1);
    Open("Event");
    EXPECT_TRUE(Shown("PrizePart"));
    EXPECT_EQ(Manager().Gift->sprite, platform::Sprite::Find("event/all_owned"));
    EXPECT_EQ(TextOf("PrizeGiftTitle"), "New wheels!");
    EXPECT_EQ(Store().GetString("WheelString", ""), all);
    EXPECT_FALSE(Store().HasKey("WheelID"));
    // The mark is cleared although nothing was given, otherwise the same picture would come back
    // on later visits.
    EXPECT_EQ(Store().GetInt("EventPrize", -1), 0);
}

TEST_F(EventScreen, ShortWheelListGetsItsNextSetAndKeepsSixtyFourEntries) {
    Make(kDuring);
    Store().SetString("WheelString", "1,1,1,1,1,1,1");
    Store().SetInt("EventWins", 10);
    Store().SetInt("EventPrize", 1);
    Open("Event");
    // Entries 0 to 6 are owned, so the next set is 7. It is read straight after opening: a wheel
    // prize is saved on entry, unlike stars, which wait for the pop-up.
    EXPECT_EQ(Store().GetInt("WheelID", -1), 7);
    EXPECT_EQ(platform::SplitList(Store().GetString("WheelString", "")).size(), 64u);
}

TEST_F(EventScreen, EventTruckAlreadyOwnedIsNotAddedTwice) {
    Make(kDuring);
    // With 175 entries the event truck, 174, is the last one. Comparing the whole list afterwards
    // catches an appended entry as well as a changed one.
    std::vector<std::string> cars(175, "0");
    cars[174] = "1";
    Store().SetString("CarString", platform::JoinList(cars));
    Store().SetInt("EventCarID", 174);
    Store().SetInt("EventWins", 50);
    Store().SetInt("EventPrize", 1);
    Open("Event");
    EXPECT_EQ(Store().GetInt("TruckID", -1), 174);
    EXPECT_EQ(Store().GetString("CarString", ""), platform::JoinList(cars));
    EXPECT_TRUE(Shown("PrizeTruck"));
    EXPECT_FALSE(Manager().EventOn);
}

TEST_F(EventScreen, RaceButtonStartsTheCooldownThatEndsFourHoursLater) {
    auto& m = OpenEvent(3, 0);
    game->Tap("Race");
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "LoadGame"; }, 1));
    EXPECT_EQ(Store().GetInt("EventCar", 0), 11);
    EXPECT_EQ(Store().GetString("SceneName", ""), "Game");
    // The key number is the truck's index plus one, so truck 0 keeps its cooldown in
    // "EventCarTimer1".
    const DateTime end = Saved("EventCarTimer1");
    const double hours = (end - game->Clock().Now()).TotalHours();
    // Frames pass between the tap and this reading, so slightly less than four hours remain. The
    // lower bound allows 36 seconds for that.
    EXPECT_GT(hours, 3.99);
    EXPECT_LE(hours, 4.0);
    (void)m;

    // Back on the screen: truck 0 cools down, the next ready one is chosen.
    game->Start("Event");
    game->RunFrames(2);
    auto& back = Manager();
    EXPECT_EQ(back.CarSelected, 1);
    EXPECT_TRUE(Shown("TruckCooldown0"));
    EXPECT_FALSE(Shown("TruckCooldown1"));
    // Only the start of the text is compared, because the seconds depend on how many frames have
    // run.
    EXPECT_EQ(TextOf("TruckTimer0").rfind("3h 59m ", 0), 0u) << TextOf("TruckTimer0");
    // A cooling truck can still be chosen; the choice then takes the race button away.
    game->Tap("EventTruck0");
    EXPECT_FALSE(Shown("Race"));
    EXPECT_FALSE(Shown("RaceAfterAd")) << "no advert manager on this run";
    // Ready again once its time has come.
    game->Clock().Set(end);
    game->RunFrames(2);
    EXPECT_TRUE(back.EventCarReady[0]);
    EXPECT_FALSE(Shown("TruckCooldown0"));
    EXPECT_TRUE(Shown("Race"));
}

TEST_F(EventScreen, AllThreeCoolingChoosesTruckZeroAndOffersTheAdvertRace) {
    Make(kDuring);
    const std::string later = DateTime::Parse(kDuring)->AddHours(2).ToString();
    // Going through start-up provides the advert manager that the advert race needs. The timers
    // are written in the callback, before the event screen opens.
    OpenAfterStartUp("Event", [&] {
        for (const char* k : {"EventCarTimer1", "EventCarTimer2", "EventCarTimer3"}) Store().SetString(k, later);
    });
    auto& m = Manager();
    ASSERT_NE(m.adManager, nullptr);
    EXPECT_EQ(m.CarSelected, 0);
    EXPECT_FALSE(Shown("Race"));
    EXPECT_TRUE(Shown("RaceAfterAd"));
    // Truck 2 races as car 71 and truck 0 as car 11, so the saved car proves that the tap replaced
    // the default choice.
    game->Tap("EventTruck2");
    game->Tap("RaceAfterAd");
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "LoadGame"; }, 8));
    EXPECT_EQ(Store().GetInt("EventCar", 0), 71);
    // An advert race starts no cooldown.
    for (const char* k : {"EventCarTimer1", "EventCarTimer2", "EventCarTimer3"}) EXPECT_EQ(Store().GetString(k, ""), later);
}

TEST_F(EventScreen, TheEndOfTheEventClosesThePanelWhileTheScreenIsOpen) {
    // The end comes about two seconds after this moment, so the three seconds below cross it with
    // the screen open.
    Make("2026/08/26 11:59:49");
    Open("Event");
    auto& m = Manager();
    EXPECT_TRUE(m.EventOn);
    EXPECT_TRUE(Shown("Race"));
    game->RunSeconds(3);
    EXPECT_FALSE(m.EventOn);
    EXPECT_FALSE(Shown("Race"));
    EXPECT_FALSE(Shown("EventTimer"));
    EXPECT_TRUE(Shown("EventOverCup"));
    EXPECT_EQ(m.ShowGroups[0]->alpha, 0);
    EXPECT_FALSE(m.ShowGroups[0]->blocksRaycasts);
}

TEST_F(EventScreen, AfterTheEventThePanelIsClosedOnEntry) {
    Make("2026/08/27 09:00:00");
    Open("Event");
    EXPECT_FALSE(Manager().EventOn);
    EXPECT_FALSE(Shown("Race"));
}

TEST_F(EventScreen, FiftyWinsCloseThePanelAndCountNoMore) {
    auto& m = OpenEvent(50, 0);
    EXPECT_FALSE(m.EventOn);
    EXPECT_FALSE(Shown("Race"));
    EXPECT_TRUE(Shown("EventOverCup"));
    // These sequences would add wins below fifty. A finished event must ignore them.
    TapCode(m.WinCode1);
    TapCode(m.WinCode3);
    EXPECT_EQ(Store().GetInt("EventWins", 0), 50);
}

TEST_F(EventScreen, RoadScrollsToItsEndFromTwentySixWins) {
    // The limit is strict: 25 wins still show the start of the road, 26 show its end.
    for (int wins : {25, 26}) {
        auto& m = OpenEvent(wins, 0);
        EXPECT_NEAR(m.scrollRect->horizontalNormalizedPosition(), wins > 25 ? 1 : 0, 1e-3) << wins;
    }
}

enum class Code { First, Second, Third, Broken };
// A tap sequence entered at a given win count. Rows that start a race are judged by the car and
// the cooldown, not by winsAfter and prizeAfter.
struct Sequence {
    Code code;
    int wins, winsAfter, prizeAfter;
    bool races;
};

class EventTapSequence : public EventScreen, public ::testing::WithParamInterface<Sequence> {};

TEST_P(EventTapSequence, ThirteenTapsThenNothingMore) {
    const Sequence& s = GetParam();
    auto& m = OpenEvent(s.wins, 0);
    const std::string timers = Store().GetString("EventCarTimer1", "-");
    // The sequence is copied, so spoiling its last tap below leaves the manager's own array as it
    // was.
    std::array<int, EventManager::kCodeTaps> code = s.code == Code::Second ? m.WinCode2
                                                    : s.code == Code::Third ? m.WinCode3
                                                                            : m.WinCode1;
    // Turns 0 into 1 and 1 into 0, so twelve taps are right and only the last is wrong.
    if (s.code == Code::Broken) code.back() = 1 - code.back();
    TapCode(code);
    if (s.races) {
        ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "LoadGame"; }, 1));
        const int car = Store().GetInt("EventCar", -1);
        EXPECT_TRUE(car == 11 || car == 15 || car == 71) << car;
        // A race started by taps leaves the truck's cooldown unchanged, unlike one from the race
        // button.
        EXPECT_EQ(Store().GetString("EventCarTimer1", "-"), timers);
        return;
    }
    EXPECT_EQ(Store().GetInt("EventWins", -1), s.winsAfter);
    EXPECT_EQ(Store().GetInt("EventPrize", -1), s.prizeAfter);
    EXPECT_EQ(TextOf("EventWins"), std::to_string(s.winsAfter) + " / 50");
    // Further taps are ignored until the screen is opened again.
    TapCode(m.WinCode1);
    EXPECT_EQ(Store().GetInt("EventWins", -1), s.winsAfter);
    EXPECT_EQ(game->Scene(), "Event");
}

// The first sequence adds one win and the third adds ten, capped at fifty, so 45 becomes 50 and
// not 55. Both set the prize mark. A wrong last tap changes nothing, and the second sequence
// starts a race.
INSTANTIATE_TEST_SUITE_P(Codes, EventTapSequence,
                         ::testing::Values(Sequence{Code::First, 3, 4, 1, false}, Sequence{Code::Third, 12, 22, 1, false},
                                           Sequence{Code::Third, 45, 50, 1, false}, Sequence{Code::Broken, 3, 3, 0, false},
                                           Sequence{Code::Second, 3, 3, 0, true}));

struct OddEvent {
    int wins, prize;
    const char* timer;  // "EventCarTimer1"
    int winsSaved;
};

class EventOddData : public EventScreen, public ::testing::WithParamInterface<OddEvent> {};

// Odd saved progress: no crash, no prize, a sound record saved, said once in the log.
TEST_P(EventOddData, StartsFromASoundRecord) {
    const OddEvent& o = GetParam();
    Make(kDuring);
    Store().SetInt("EventWins", o.wins);
    Store().SetInt("EventPrize", o.prize);
    Store().SetString("EventCarTimer1", o.timer);
    platform::Log::Clear();
    Open("Event");
    game->RunSeconds(6);
    EXPECT_EQ(LogLinesWith("event: "), 1);
    EXPECT_EQ(Store().GetInt("EventWins", -1), o.winsSaved);
    // Mending must not turn into a payout: 77 wins with a pending mark become 50, yet the truck of
    // the fiftieth win is not given.
    EXPECT_EQ(Store().GetInt("Stars", 0), 0);
    EXPECT_FALSE(Store().HasKey("TruckID"));
    EXPECT_FALSE(Store().HasKey("WheelID"));
    const auto timer = DateTime::Parse(Store().GetString("EventCarTimer1", ""));
    ASSERT_TRUE(timer.has_value());
    // No real cooldown exceeds four hours, so a date in 2099 has to be replaced or the truck would
    // stay locked.
    EXPECT_LE((*timer - game->Clock().Now()).TotalHours(), 4.0);
    const auto problems = game::SavedProgressProblems(Store());
    // The message is only built when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    platform::Log::Clear();
    game->Start("Event");
    game->RunFrames(2);
    EXPECT_EQ(LogLinesWith("event: "), 0) << "mended once";
}

INSTANTIATE_TEST_SUITE_P(Saved, EventOddData,
                         ::testing::Values(OddEvent{-3, 1, "2024/11/22 12:00:00", 0},
                                           OddEvent{77, 1, "2024/11/22 12:00:00", 50},
                                           OddEvent{60, 0, "2024/11/22 12:00:00", 50},
                                           OddEvent{3, 0, "tomorrow", 3},
                                           OddEvent{3, 0, "2099/01/01 00:00:00", 3}));

struct Countdown {
    TimeSpan left;
    const char* event;
    const char* truck;
};

TEST(EventCountdown, TextsShowTheTimeLeft) {
    const auto at = [](int d, int h, int m, int s) {
        // The 24LL carries the sum in 64 bits before it becomes milliseconds, which would overflow
        // a 32-bit int after 24 days.
        return TimeSpan::FromMilliseconds((((d * 24LL + h) * 60 + m) * 60 + s) * 1000);
    };
    // The truck text has no days, so 9 days and 5 hours become 9 * 24 + 5 = 221 hours. Its hours
    // are not padded, while the event text pads everything after the days to two digits.
    const Countdown cases[] = {{at(9, 5, 3, 7), "9d 05h 03m 07s", "221h 03m 07s"},
                               {at(0, 3, 59, 7), "0d 03h 59m 07s", "3h 59m 07s"},
                               {at(0, 0, 0, 1), "0d 00h 00m 01s", "0h 00m 01s"}};
    for (const auto& c : cases) {
        EXPECT_EQ(EventManager::EventTimeLeft(c.left), c.event);
        EXPECT_EQ(EventManager::TruckTimeLeft(c.left), c.truck);
    }
}

}  // namespace
