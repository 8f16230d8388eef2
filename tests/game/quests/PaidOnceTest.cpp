// A payout is saved as one group with the mark that it was paid: if the store takes only part of
// the group (the game stopped half-way), the next visit pays it once, never twice and never not.
#include <sqlite3.h>

#include <string>

#include "ScreenFixture.h"
#include "platform/store/FlagList.h"

namespace {

// The store refuses, and rolls back, any write of `key` with `value`: what the file holds when the
// game stops just before that write.
void RefuseWrite(platform::SettingsStore& store, const std::string& key, const std::string& value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.File().c_str(), &db), SQLITE_OK);
    const std::string when = " ON prefs WHEN NEW.key = '" + key + "' AND NEW.value = " + value +
                             " BEGIN SELECT RAISE(ROLLBACK, 'stopped'); END;";
    const std::string sql = "CREATE TRIGGER refuse_insert BEFORE INSERT" + when + "CREATE TRIGGER refuse_update BEFORE UPDATE" + when;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void AllowWrites(platform::SettingsStore& store) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.File().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

struct Payout {
    const char* name;
    const char* scene;
    int wins;                        // "EventWins", with a prize pending
    const char* record;              // "QuestType" (quest screen)
    const char* tap;                 // what the child taps once the screen is open, or nothing
    const char* refusedKey;          // the last write of the group
    const char* refusedValue;
    int stars;                       // "Stars" after two visits
    const char* wheelsOwnedAfter;    // first entries of "WheelString" after two visits, or nothing
};

class PaidOnce : public ScreenFixture, public ::testing::WithParamInterface<Payout> {};

TEST_P(PaidOnce, AGroupCutShortIsPaidOnceOnTheNextVisit) {
    const Payout& p = GetParam();
    Make("2026/08/18 10:00:00");
    Store().SetInt("Stars", 10);
    Store().SetInt("EventCarID", 174);
    Store().SetInt("EventWins", p.wins);
    Store().SetInt("EventPrize", p.wins > 0 ? 1 : 0);
    Store().SetString("QuestType", p.record);
    Store().SetString("QuestDate", "2026/08/18 00:00:00");
    for (int visit = 0; visit < 2; ++visit) {
        if (visit == 0) RefuseWrite(Store(), p.refusedKey, p.refusedValue);
        if (visit == 1) AllowWrites(Store());
        Open(p.scene);
        if (*p.tap && Shown(p.tap)) game->Tap(p.tap);
        game->RunSeconds(6);
    }
    EXPECT_EQ(Store().GetInt("Stars", 0), p.stars);
    if (*p.wheelsOwnedAfter) {
        EXPECT_EQ(Store().GetString("WheelString", "").rfind(p.wheelsOwnedAfter, 0), 0u) << Store().GetString("WheelString", "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Payouts, PaidOnce,
    ::testing::Values(Payout{"EventStars", "Event", 1, "0,3,11,0,0,0,0,0,0", "", "EventPrize", "0", 35, ""},
                      Payout{"EventWheels", "Event", 10, "0,3,11,0,0,0,0,0,0", "", "EventPrize", "0", 10,
                             "1,1,1,1,1,1,0"},
                      Payout{"QuestCollect", "Quests", 0, "0,3,11,5,0,0,1,0,0", "Collect0", "Stars", "110", 110, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
