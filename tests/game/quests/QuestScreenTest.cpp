// The daily quest screen: the rotation once per later day, clamping and completion on entry, the
// collect button paying 100 stars once, odd saved records, and the titles in every language.
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "Scripts/ChallengeManager.h"
#include "Scripts/SavedProgressCheck.h"
#include "platform/clock/FixedClock.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using game::ChallengeManager;

namespace {

constexpr const char* kToday = "2026/06/15 10:00:00";

class QuestScreen : public ScreenFixture {
protected:
    // Saved record and date, then the quest screen.
    ChallengeManager& OpenWith(const std::string& record, const std::string& date, int stars = 0) {
        Make(kToday);
        if (stars) Store().SetInt("Stars", stars);
        if (!record.empty()) Store().SetString("QuestType", record);
        if (!date.empty()) Store().SetString("QuestDate", date);
        platform::Log::Clear();
        Open("Quests");
        return Screen<ChallengeManager>("ChallengeManager");
    }
    std::string Record() { return Store().GetString("QuestType", ""); }
};

TEST_F(QuestScreen, FreshInstallShowsDayOneAndRotatesNothing) {
    Make(kToday);
    game->Start("Init");
    game->RunFrames(5);
    platform::SceneManager::LoadScene("Quests");
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "Quests"; }, 1));
    game->RunFrames(2);
    EXPECT_EQ(Record(), "0,3,11,0,0,0,0,0,0");
    EXPECT_EQ(Store().GetString("QuestDate", ""), "2026/06/15 00:00:00");
    EXPECT_EQ(TextOf("QuestTitle0"), "Win 5 races");
    EXPECT_EQ(TextOf("QuestProgress2"), "0 / 50");
    EXPECT_EQ(game->Get("QuestPicture1").GetComponent<platform::Image>()->sprite,
              platform::Sprite::Find("quests/kind_03"));
}

struct Rotation {
    const char* record;
    const char* date;
    const char* after;
};

class QuestRotation : public QuestScreen, public ::testing::WithParamInterface<Rotation> {};

TEST_P(QuestRotation, RotatesOncePerLaterDay) {
    const Rotation& r = GetParam();
    OpenWith(r.record, r.date);
    EXPECT_EQ(Record(), r.after);
    EXPECT_EQ(Store().GetString("QuestDate", ""), "2026/06/15 00:00:00");
    // Opened again the same day: nothing moves.
    game->Start("Quests");
    game->RunFrames(2);
    EXPECT_EQ(Record(), r.after);
}

INSTANTIATE_TEST_SUITE_P(
    Days, QuestRotation,
    ::testing::Values(Rotation{"0,3,11,2,1,30,0,1,0", "2026/06/14 00:00:00", "1,4,12,0,0,0,0,0,0"},
                      Rotation{"2,15,10,0,0,0,0,0,0", "2026/06/14 00:00:00", "0,3,11,0,0,0,0,0,0"},
                      Rotation{"1,8,3,0,0,0,0,0,0", "2026/06/14 00:00:00", "2,9,4,0,0,0,0,0,0"},
                      // A week skipped rotates once, not seven times.
                      Rotation{"0,3,11,0,0,0,0,0,0", "2026/06/08 00:00:00", "1,4,12,0,0,0,0,0,0"},
                      // A finished quest not collected is lost with its reward.
                      Rotation{"1,4,12,50,1,5,1,1,1", "2026/06/14 00:00:00", "2,5,13,0,0,0,0,0,0"},
                      // No date at all: today is written and the quests rotate.
                      Rotation{"0,3,11,0,0,0,0,0,0", "", "1,4,12,0,0,0,0,0,0"},
                      // No record: the rotation's own default turns into day one.
                      Rotation{"", "2026/06/14 00:00:00", "0,3,11,0,0,0,0,0,0"}));

TEST_F(QuestScreen, SavedDateStaysInvariantInEveryLanguage) {
    Make(kToday);
    for (size_t i = 0; i < platform::Localization::AvailableLocales().size(); ++i) {
        platform::Localization::Select(static_cast<int>(i));
        Store().SetString("QuestDate", "2026/06/14 00:00:00");
        game->Start("Quests");
        game->RunFrames(2);
        EXPECT_EQ(Store().GetString("QuestDate", ""), "2026/06/15 00:00:00") << platform::Localization::SelectedCode();
    }
}

// Every kind's title, in every language, is a real text and fits its card.
TEST_F(QuestScreen, EveryTitleFitsItsCardInEveryLanguage) {
    Make(kToday);
    Store().SetString("QuestDate", "2026/06/15 00:00:00");
    const char* records[] = {"0,3,4,0,0,0,0,0,0",   "1,5,6,0,0,0,0,0,0",  "2,7,8,0,0,0,0,0,0", "0,9,10,0,0,0,0,0,0",
                             "1,11,12,0,0,0,0,0,0", "2,13,14,0,0,0,0,0,0", "0,15,3,0,0,0,0,0,0"};
    for (size_t i = 0; i < platform::Localization::AvailableLocales().size(); ++i) {
        platform::Localization::Select(static_cast<int>(i));
        for (const char* record : records) {
            Store().SetString("QuestType", record);
            game->Start("Quests");
            game->RunFrames(1);
            auto& m = Screen<ChallengeManager>("ChallengeManager");
            for (int slot = 0; slot < 3; ++slot) {
                platform::Text& title = *m.qTitleTxt[slot];
                const std::string key = "Quest" + std::to_string(m.QuestInt[slot]);
                const std::string where = platform::Localization::SelectedCode() + " " + key;
                EXPECT_FALSE(title.text().empty() || title.text() == key) << where;
                EXPECT_LE(title.preferredSize().y, title.rectTransform()->size().y) << where;
            }
        }
    }
}

struct Entry {
    const char* record;
    const char* shownAfter;  // the record once the screen has clamped and completed
    const char* progress0;
    const char* progress1;
    bool collect0, collect1;
};

class QuestEntry : public QuestScreen, public ::testing::WithParamInterface<Entry> {};

TEST_P(QuestEntry, ClampsAndCompletesOnEntry) {
    const Entry& e = GetParam();
    auto& m = OpenWith(e.record, "2026/06/15 00:00:00");
    EXPECT_EQ(Record(), e.shownAfter);
    EXPECT_EQ(TextOf("QuestProgress0"), e.progress0);
    EXPECT_EQ(TextOf("QuestProgress1"), e.progress1);
    EXPECT_EQ(Shown("Collect0"), e.collect0);
    EXPECT_EQ(Shown("Collect1"), e.collect1);
    EXPECT_EQ(Shown("QuestRunning0"), !e.collect0 && m.QuestClaimed[0] == 0);
    EXPECT_FLOAT_EQ(m.qProgImg[0]->fillAmount, std::min(1.f, m.QuestProg[0] / float(m.QuestProgress[m.QuestInt[0]])));
}

INSTANTIATE_TEST_SUITE_P(
    Records, QuestEntry,
    ::testing::Values(
        // A race won with kind 0 at 4 saved 5: complete, collectable.
        Entry{"0,3,11,5,0,0,0,0,0", "0,3,11,5,0,0,1,0,0", "5 / 5", "0 / 1", true, false},
        // 45 + 12 stars saved 57: shown and saved as 50, complete.
        Entry{"1,3,11,57,0,0,0,0,0", "1,3,11,50,0,0,1,0,0", "50 / 50", "0 / 1", true, false},
        // Still running: nothing written.
        Entry{"2,4,12,7,0,3,0,0,0", "2,4,12,7,0,3,0,0,0", "7 / 10", "0 / 1", false, false},
        // Two bonus rounds of 30 balloons: 60 shown as 50 / 50.
        Entry{"0,3,11,0,0,60,0,0,0", "0,3,11,0,0,50,0,0,1", "0 / 5", "0 / 1", false, false},
        // Collected stays collected.
        Entry{"0,4,11,5,1,0,2,1,0", "0,4,11,5,1,0,2,1,0", "5 / 5", "1 / 1", false, true}));

TEST_F(QuestScreen, CollectingPaysOnceWhileTheStarsFly) {
    auto& m = OpenWith("0,4,11,5,1,0,1,1,0", "2026/06/15 00:00:00", 40);
    EXPECT_EQ(TextOf("StarText"), "40");
    game->Tap("Collect0");
    EXPECT_EQ(Store().GetInt("Stars", 0), 140);
    EXPECT_EQ(TextOf("StarText"), "140");
    EXPECT_EQ(Record(), "0,4,11,5,1,0,2,1,0");
    EXPECT_FALSE(Shown("Collect0"));
    EXPECT_TRUE(Shown("QuestDone0"));
    // The second collect button is ignored until the first star lands …
    game->Tap("Collect1");
    EXPECT_EQ(Store().GetInt("Stars", 0), 140);
    EXPECT_EQ(Record(), "0,4,11,5,1,0,2,1,0");
    // … which is after its burst, pause and flight (0.475 s), while later stars still fly.
    game->RunSeconds(0.45);
    EXPECT_FALSE(m.AllowTap);
    game->RunSeconds(0.1);
    EXPECT_TRUE(m.AllowTap);
    game->Tap("Collect1");
    EXPECT_EQ(Store().GetInt("Stars", 0), 240);
    EXPECT_EQ(Record(), "0,4,11,5,1,0,2,2,0");
    // Collected quests cannot pay again, whatever calls the screen gets.
    game->RunSeconds(1);
    m.CollectStars(0);
    m.CollectStars(2);
    m.CollectStars(7);
    EXPECT_EQ(Store().GetInt("Stars", 0), 240);
}

TEST_F(QuestScreen, BackKeyLeavesForTheMenuAndLandingStarsKeepTapsClosed) {
    auto& m = OpenWith("0,3,11,5,0,0,0,0,0", "2026/06/15 00:00:00");
    game->Tap("Collect0");
    game->RunSeconds(0.6);  // the first star landed: taps are back
    game->Back();
    EXPECT_FALSE(m.AllowTap);
    game->RunSeconds(0.1);  // later stars land while the screen leaves
    EXPECT_FALSE(m.AllowTap);
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "Menu"; }, 1));
}

struct Odd {
    const char* record;
    const char* date;
};

class QuestOddData : public QuestScreen, public ::testing::WithParamInterface<Odd> {};

// Odd saved data: no crash, nothing paid or advanced, a sound record, said once in the log.
TEST_P(QuestOddData, StartsFromASoundRecord) {
    const Odd& o = GetParam();
    auto& m = OpenWith(o.record, o.date);
    EXPECT_EQ(LogLinesWith("quests: "), 1);
    const std::string saved = Record();
    EXPECT_TRUE(saved == "0,3,11,0,0,0,0,0,0" || saved == "1,4,12,0,0,0,0,0,0") << saved;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.QuestClaimed[i], 0);
        EXPECT_FALSE(Shown("Collect" + std::to_string(i)));
    }
    EXPECT_EQ(Store().GetInt("Stars", 0), 0);
    const auto problems = game::SavedProgressProblems(Store());
    EXPECT_TRUE(problems.empty()) << problems.front();
    game->Start("Quests");
    game->RunFrames(2);
    EXPECT_EQ(Record(), saved);
}

INSTANTIATE_TEST_SUITE_P(Records, QuestOddData,
                         ::testing::Values(Odd{"garbage", "2026/06/15 00:00:00"},
                                           Odd{"0,3,11,0,0,0", "2026/06/15 00:00:00"},
                                           Odd{"0,3,11,0,0,0,0,0,0,0", "2026/06/15 00:00:00"},
                                           Odd{"7,3,11,0,0,0,0,0,0", "2026/06/15 00:00:00"},
                                           Odd{"0,2,11,0,0,0,0,0,0", "2026/06/15 00:00:00"},
                                           Odd{"0,3,16,0,0,0,0,0,0", "2026/06/15 00:00:00"},
                                           Odd{"-1,3,11,0,0,0,0,0,0", "2026/06/15 00:00:00"},
                                           Odd{"0,5,5,0,0,0,0,0,0", "2026/06/15 00:00:00"},
                                           Odd{"0,3,11,0,0,0,1,0,0", "2026/06/15 00:00:00"},
                                           Odd{"0,3,11,-4,0,0,0,0,0", "2026/06/15 00:00:00"},
                                           Odd{"0,3,11,0,0,0,0,5,0", "2026/06/15 00:00:00"},
                                           Odd{"0,3,x,0,0,0,0,0,0", "2026/06/15 00:00:00"},
                                           // Rotations of odd kinds land in day one.
                                           Odd{"9,1,40,0,0,0,0,0,0", "2026/06/14 00:00:00"},
                                           Odd{"0,3,3,0,0,0,0,0,0", "2026/06/14 00:00:00"},
                                           Odd{"0,3,11,0,0,0,0,0,0", "15.06.2026"}));

}  // namespace
