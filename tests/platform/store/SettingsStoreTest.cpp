/*
 * Checks the store's everyday behaviour on real files: typed reads and writes, listing, the table
 * on disk, batches, and what survives when a process dies. Most tests use a fixture that opens one
 * store in a folder of its own and can close and reopen it to prove that values came from disk.
 * The durability tests do without the fixture: they fork a writer, wait for it to end, and only
 * then open the file in the parent. No SQLite connection is therefore carried across a fork.
 */
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "TempDir.h"

using platform::SettingsStore;

namespace {

// The order of the members matters: dir is built before the store that opens it, and is destroyed
// after the store has closed its file. SetUp holds the null check because a fatal failure there
// keeps the test body from running.
class SettingsStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<SettingsStore> store = SettingsStore::Open(dir.path());
    void SetUp() override { ASSERT_NE(store, nullptr); }
    void Reopen() {
        // Closed first on purpose: a plain assignment would open the second store while the old
        // one still held the file.
        store.reset();
        store = SettingsStore::Open(dir.path());
        ASSERT_NE(store, nullptr);
    }
};

TEST_F(SettingsStoreTest, MissingKeysGiveTheCallersDefault) {
    EXPECT_EQ(store->GetInt("Stars", 0), 0);
    // A default other than zero tells a returned default apart from a plain zero.
    EXPECT_EQ(store->GetInt("ShowAds", 1), 1);
    EXPECT_EQ(store->GetFloat("Match1", 0.5f), 0.5f);
    EXPECT_EQ(store->GetString("SceneName", "Menu"), "Menu");
    EXPECT_FALSE(store->HasKey("SoundOn"));
}

TEST_F(SettingsStoreTest, ValuesSurviveReopeningWithTheirTypes) {
    store->SetInt("Stars", 1234);
    store->SetInt("EventCar", -1);
    store->SetInt("Big", std::numeric_limits<int>::max());
    store->SetInt("Small", std::numeric_limits<int>::min());
    // Floats are compared exactly here: widening a float to SQLite's 8-byte REAL and narrowing it
    // again loses nothing.
    store->SetFloat("Match1", 1234.56f);
    store->SetFloat("Tiny", 1e-30f);
    store->SetString("RaceStats", "8,3,3,1");
    store->SetString("Empty", "");
    // Quotes, a semicolon and a comment mark must be taken as data and never as SQL.
    store->SetString("Odd", "it's \"quoted\"; DROP TABLE prefs; --");
    store->SetString("Greek", "Ελληνικά");
    Reopen();
    EXPECT_EQ(store->GetInt("Stars", 0), 1234);
    EXPECT_EQ(store->GetInt("EventCar", 0), -1);
    EXPECT_EQ(store->GetInt("Big", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetInt("Small", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetFloat("Match1", 0), 1234.56f);
    EXPECT_EQ(store->GetFloat("Tiny", 0), 1e-30f);
    EXPECT_EQ(store->GetString("RaceStats", ""), "8,3,3,1");
    // A stored empty text is still an entry: the key exists and the caller's default is not used.
    EXPECT_TRUE(store->HasKey("Empty"));
    EXPECT_EQ(store->GetString("Empty", "default"), "");
    EXPECT_EQ(store->GetString("Odd", ""), "it's \"quoted\"; DROP TABLE prefs; --");
    EXPECT_EQ(store->GetString("Greek", ""), "Ελληνικά");
}

TEST_F(SettingsStoreTest, TextWithEmbeddedNulKeepsEveryByte) {
    // The length has to be given; built from the literal alone, the string would end at the NUL
    // and hold just "a".
    const std::string value("a\0b", 3);
    store->SetString("Nul", value);
    EXPECT_EQ(store->GetString("Nul", ""), value);
}

TEST_F(SettingsStoreTest, NonFiniteFloatsRoundTrip) {
    store->SetFloat("Inf", std::numeric_limits<float>::infinity());
    // SQLite turns a NaN bound as a REAL into NULL, so this value is easily lost on the way. It is
    // checked with isnan because NaN never equals itself.
    store->SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store->GetFloat("Inf", 0), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store->GetFloat("NaN", 0)));
}

// Nothing is converted between kinds: the text "12" read as an int gives -1, the default, and not
// 12.
TEST_F(SettingsStoreTest, ReadWithAnotherTypeGivesTheDefault) {
    store->SetInt("I", 7);
    store->SetFloat("F", 2.5f);
    store->SetString("T", "12");
    EXPECT_EQ(store->GetFloat("I", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("I", "d"), "d");
    EXPECT_EQ(store->GetInt("F", -1), -1);
    EXPECT_EQ(store->GetString("F", "d"), "d");
    EXPECT_EQ(store->GetInt("T", -1), -1);
    EXPECT_EQ(store->GetFloat("T", -1.0f), -1.0f);
}

TEST_F(SettingsStoreTest, WriteReplacesValueAndType) {
    store->SetInt("K", 1);
    store->SetString("K", "now text");
    EXPECT_EQ(store->GetInt("K", -1), -1);
    EXPECT_EQ(store->GetString("K", ""), "now text");
    store->SetInt("K", 5);
    EXPECT_EQ(store->GetInt("K", -1), 5);
    // One entry after three writes: a key has a single row, whatever type it held before.
    EXPECT_EQ(store->All().size(), 1u);
}

TEST_F(SettingsStoreTest, AllListsEntriesSortedByKeyWithValuesAsText) {
    store->SetString("b", "x,y");
    store->SetInt("a", -42);
    store->SetFloat("c", 0.1f);
    store->SetFloat("d", 3.0f);
    store->SetInt("B", 0);  // upper case sorts before lower case, byte order
    auto all = store->All();
    ASSERT_EQ(all.size(), 5u);
    std::vector<std::tuple<std::string, std::string, std::string>> got;
    for (const auto& e : all) got.emplace_back(e.key, e.type, e.value);
    // Floats are listed in short form: 0.1f as "0.1", without the digits of its binary value, and
    // 3.0f as "3".
    std::vector<std::tuple<std::string, std::string, std::string>> want{
        {"B", "int", "0"}, {"a", "int", "-42"}, {"b", "text", "x,y"}, {"c", "float", "0.1"}, {"d", "float", "3"}};
    EXPECT_EQ(got, want);
}

TEST_F(SettingsStoreTest, FileUsesWalAndTheDocumentedTable) {
    store->SetInt("SoundOn", 1);
    // Closes the store so that the raw connection below reads the finished file.
    store.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "progress.db").c_str(), &db), SQLITE_OK);
    // Returns the first column of the first row, or an empty string when the SQL fails or finds no
    // row, so a missing table shows up as a mismatch. The statement is finalized on either path,
    // as sqlite3_close refuses while one is open.
    auto scalar = [db](const char* sql) {
        sqlite3_stmt* s = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return out;
    };
    // WAL mode is recorded in the file itself, so a new connection reports it without having set
    // it.
    EXPECT_EQ(scalar("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(scalar("SELECT type || ':' || value FROM prefs WHERE key = 'SoundOn'"), "int:1");
    // The type column refuses anything but the three kinds.
    EXPECT_NE(sqlite3_exec(db, "INSERT INTO prefs VALUES('x', 'bool', 1)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(SettingsStoreTest, CreatesAMissingDataFolder) {
    // Neither level exists yet, so Open has to create parents too.
    auto nested = dir.path() / "a" / "b";
    auto other = SettingsStore::Open(nested);
    ASSERT_NE(other, nullptr);
    other->SetInt("x", 1);
    EXPECT_TRUE(std::filesystem::exists(nested / "progress.db"));
}

// A child process writes k0, k1, … each as its own write and is killed without warning in the
// middle of the burst. Whatever moment the kill lands, the file must open and hold exactly the
// writes up to some point: no gap, no half write, no lost commit before the last one seen.
TEST(SettingsStoreDurability, KillMidBurstLeavesAPrefixOfTheWrites) {
    TempDir dir;
    constexpr int kAnnounceAfter = 300;
    constexpr int kBurst = 1'000'000;  // far more than can happen before the kill
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // Forked before any store is open here: SQLite connections must not be used across a fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto s = SettingsStore::Open(dir.path());
        if (!s) _exit(3);
        char key[32];
        for (int i = 0; i < kBurst; ++i) {
            // Seven digits with leading zeros make byte order equal number order; unpadded, k10
            // would sort before k2. The largest number, 999999, fits.
            std::snprintf(key, sizeof key, "k%07d", i);
            s->SetInt(key, i);
            // True at i = 299, after the 300th SetInt has returned, so the parent may count on 300
            // finished writes.
            if (i + 1 == kAnnounceAfter) {
                char c = 1;
                if (write(ready[1], &c, 1) != 1) _exit(4);
            }
        }
        _exit(5);
    }
    // While the parent kept its own write end open, the read below would wait forever if the child
    // died early, instead of returning 0.
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1) << "writer died before its first writes";
    close(ready[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // Waits until the writer is truly gone, so that it holds no lock on the file when the parent
    // opens it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer finished its burst before the kill";

    testing::internal::CaptureStderr();
    auto s = SettingsStore::Open(dir.path());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the file was treated as broken";
    ASSERT_NE(s, nullptr);
    auto all = s->All();
    // The kill lands some time after the announcement, so there may be more than 300 entries, but
    // never fewer.
    ASSERT_GE(all.size(), static_cast<size_t>(kAnnounceAfter)) << "writes reported done were lost";
    char key[32];
    for (size_t i = 0; i < all.size(); ++i) {
        std::snprintf(key, sizeof key, "k%07zu", i);
        // The list is sorted, so entry i must be write i. If k0000005 were missing, k0000006 would
        // stand at index 5 and fail here.
        ASSERT_EQ(all[i].key, key) << "gap in the writes at " << i;
        ASSERT_EQ(all[i].value, std::to_string(i));
    }
}

// A batch lands whole or not at all: a process that dies inside one leaves none of its writes,
// and the writes made before it stay.
TEST(SettingsStoreDurability, DeathInsideABatchLeavesNoneOfIt) {
    TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto s = SettingsStore::Open(dir.path());
        if (!s) _exit(3);
        s->SetInt("Before", 1);
        s->BeginBatch();
        s->SetInt("SoundOn", 1);
        s->SetString("CarString", "1,1,0");
        _exit(0);  // gone before the batch ends: no destructor, no commit
    }
    int status = 0;
    // The exit status is not checked: a child that failed to open the store would show up below as
    // a missing "Before".
    ASSERT_EQ(waitpid(child, &status, 0), child);
    auto s = SettingsStore::Open(dir.path());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetInt("Before", 0), 1);
    EXPECT_FALSE(s->HasKey("SoundOn"));
    EXPECT_FALSE(s->HasKey("CarString"));
}

TEST_F(SettingsStoreTest, NestedBatchesLandAtTheOutermostEnd) {
    const long long before = store->Commits();
    store->BeginBatch();
    store->SetInt("A", 1);
    store->BeginBatch();
    store->SetInt("B", 2);
    // Ends the inner batch only; nothing is committed until the outer one ends.
    store->EndBatch();
    EXPECT_EQ(store->GetInt("B", 0), 2);  // visible to the game at once
    store->EndBatch();
    store->EndBatch();  // one too many is harmless
    EXPECT_EQ(store->Commits(), before + 1) << "the whole batch is one transaction";
    // Also shows that the surplus EndBatch left no trace in the nesting: this write commits at
    // once.
    store->SetInt("C", 3);
    EXPECT_EQ(store->Commits(), before + 2) << "a lone write is one of its own";
    Reopen();
    EXPECT_EQ(store->GetInt("A", 0), 1);
    EXPECT_EQ(store->GetInt("B", 0), 2);
}

}  // namespace
