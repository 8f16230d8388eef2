/*
 * Puts a damaged, foreign, read-only or missing progress.db in a temporary folder, opens a
 * SettingsStore on that folder, and checks what is left on disk, what reached stderr and what the
 * store then answers. Helpers write raw bytes or run SQL to set up the file, and BrokenCopies
 * lists what was set aside under the "progress.db.broken-" prefix. Stderr is captured around Open
 * alone, so the counted lines come from opening. The read-only cases open the store in a child
 * process, because permissions have to be tried as an unprivileged user.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "TempDir.h"
#include "platform/store/SettingsStore.h"

using platform::SettingsStore;
namespace fs = std::filesystem;

namespace {

// Replaces whatever the file held; the stream is flushed and closed when it goes out of scope, so
// a following Open sees all the bytes.
void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// A file that cannot be opened reads as an empty string, so comparing with non-empty contents also
// proves that the file exists.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ASSERT needs a void function and returns from this helper alone: the calling test carries on
// after a failure here.
void MakeDatabase(const fs::path& p, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Lists the moved database together with any moved "-shm" and "-wal" files, since they share the
// prefix. Directory order is unspecified, hence the sort; a name sorts before its own longer
// forms, so with a single break the first entry is the database itself.
std::vector<fs::path> BrokenCopies(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        // rfind with position 0 can match at the very start only, which makes this a "starts with"
        // test.
        if (name.rfind("progress.db.broken-", 0) == 0) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The explicit length keeps the closing NUL, which belongs to SQLite's 16-byte magic; built from
// the bare literal, the string would stop at 15 bytes.
std::string Header16() { return std::string("SQLite format 3\0", 16); }

// One way of spoiling the file. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores; make receives the full path of progress.db.
struct UnusableFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

class UnusableFileTest : public ::testing::TestWithParam<UnusableFile> {};

// Each unusable file is kept byte for byte beside a fresh store, and the player hears of it in one
// line only.
TEST_P(UnusableFileTest, IsMovedAsideAndTheStoreStartsFresh) {
    TempDir dir;
    const fs::path file = dir.path() / "progress.db";
    GetParam().make(file);
    // Has to be read before Open, which moves the file away from this path.
    const std::string original = ReadFile(file);

    testing::internal::CaptureStderr();
    auto store = SettingsStore::Open(dir.path());
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(store, nullptr);

    // One newline in all, and that newline last, together mean a single complete line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.back(), '\n');
    auto copies = BrokenCopies(dir.path());
    // Side files would be counted too, so one entry means that the database alone was set aside.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), original);
    EXPECT_NE(err.find(copies[0].filename().string()), std::string::npos) << err;

    EXPECT_TRUE(store->All().empty());
    store->SetInt("SoundOn", 1);
    // Closes the first store before the folder is opened again. The second Open must find an
    // ordinary file: nothing on stderr, the value still there and no further copy.
    store.reset();
    testing::internal::CaptureStderr();
    store = SettingsStore::Open(dir.path());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("SoundOn", 0), 1);
    EXPECT_EQ(BrokenCopies(dir.path()).size(), 1u);
}

// The cases run from files that are not SQLite at all, through sound databases whose prefs has the
// wrong shape, to a store of the right shape with a damaged index.
INSTANTIATE_TEST_SUITE_P(
    SettingsStoreRecovery, UnusableFileTest,
    ::testing::Values(
        UnusableFile{"Garbage", [](const fs::path& p) { WriteFile(p, std::string(4096, 'x') + "not a database"); }},
        UnusableFile{"TruncatedHeader", [](const fs::path& p) { WriteFile(p, Header16() + std::string(20, '\x01')); }},
        UnusableFile{"HeaderWithGarbagePages",
                     [](const fs::path& p) {
                         // 16 bytes of magic and 84 zeros fill SQLite's 100-byte header. The page
                         // size is stored big-endian at bytes 16 and 17, so 0x10 0x00 reads as
                         // 4096.
                         std::string bytes = Header16() + std::string(84, '\0');
                         bytes[16] = 0x10;  // page size 4096
                         bytes[17] = 0x00;
                         WriteFile(p, bytes + std::string(8192, '\xAB'));
                     }},
        UnusableFile{"PrefsWithoutTheColumns",
                     [](const fs::path& p) { MakeDatabase(p, "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);"); }},
        UnusableFile{"PrefsWithoutUniqueKeys",
                     [](const fs::path& p) { MakeDatabase(p, "CREATE TABLE prefs(key TEXT, type TEXT, value);"); }},
        UnusableFile{"PrefsIsAView", [](const fs::path& p) {
                         MakeDatabase(p, "CREATE VIEW prefs AS SELECT 'k' AS key, 'int' AS type, 1 AS value;");
                     }},
        // The integrity check finds one problem a cell: still one line.
        UnusableFile{"DamagedKeyIndex", [](const fs::path& p) {
                         {
                             // The inner scope closes the store before the bytes are read: closing
                             // the last connection moves the write-ahead log into progress.db, and
                             // the pages to damage must be in that file.
                             auto store = SettingsStore::Open(p.parent_path());
                             for (const char* k : {"Coins", "Stars", "MazeBalls", "GoldCups"}) store->SetInt(k, 1);
                         }
                         std::string bytes = ReadFile(p);
                         ASSERT_GE(bytes.size(), 8208u);
                         // With 4096-byte pages, page 3 starts at 8192 and its leaf header takes 8
                         // bytes, so the offsets begin at 8200. Four keys at two bytes each end at
                         // 8208. Every offset becomes 0xFFFF, far beyond the page.
                         for (size_t i = 8200; i < 8208; ++i) bytes[i] = '\xff';  // cell offsets of page 3
                         WriteFile(p, bytes);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStoreRecovery, JournalFilesMoveWithTheBrokenFile) {
    TempDir dir;
    const fs::path file = dir.path() / "progress.db";
    WriteFile(file, "garbage garbage garbage");
    WriteFile(dir.path() / "progress.db-wal", "wal bytes");
    WriteFile(dir.path() / "progress.db-shm", "shm bytes");

    testing::internal::CaptureStderr();
    auto store = SettingsStore::Open(dir.path());
    testing::internal::GetCapturedStderr();
    ASSERT_NE(store, nullptr);

    auto copies = BrokenCopies(dir.path());
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(ReadFile(copies[0]), "garbage garbage garbage");
    // SQLite finds side files by adding "-shm" and "-wal" to the database's name, so they must
    // carry the copy's exact name to stay with it.
    EXPECT_EQ(ReadFile(copies[0].string() + "-shm"), "shm bytes");
    EXPECT_EQ(ReadFile(copies[0].string() + "-wal"), "wal bytes");
}

TEST(SettingsStoreRecovery, SecondBreakInTheSameSecondKeepsBothCopies) {
    TempDir dir;
    // Each pass closes its store at the end of the loop body, so the second garbage replaces a
    // file that no connection holds. Both passes normally fall within one second, where a name
    // made from the time alone would clash.
    for (const char* bytes : {"first garbage file", "second garbage file"}) {
        WriteFile(dir.path() / "progress.db", bytes);
        testing::internal::CaptureStderr();
        auto store = SettingsStore::Open(dir.path());
        testing::internal::GetCapturedStderr();
        ASSERT_NE(store, nullptr);
    }
    auto copies = BrokenCopies(dir.path());
    ASSERT_EQ(copies.size(), 2u);
    // A set, because the test does not care which of the two copies sorts first.
    std::set<std::string> contents{ReadFile(copies[0]), ReadFile(copies[1])};
    EXPECT_EQ(contents, (std::set<std::string>{"first garbage file", "second garbage file"}));
}

TEST(SettingsStoreRecovery, UsableFilesAreKept) {
    struct Case {
        const char* name;
        const char* sql;
        const char* says;  // the one line on stderr, or nothing
    };
    const Case cases[] = {
        // A zero-byte file starts fresh, and says so: the player may have lost progress there.
        {"EmptyFile", "", "was empty, with no saved progress in it; starting fresh"},
        {"OtherTablesBeside", "CREATE TABLE notes(x); INSERT INTO notes VALUES(1);", ""},
        {"OlderPrefsWithoutCheck",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value); INSERT INTO prefs VALUES('Stars', 'int', 9);", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir.path() / "progress.db";
        // Empty SQL stands for a file of zero bytes, which is written directly.
        if (*c.sql) {
            MakeDatabase(file, c.sql);
        } else {
            WriteFile(file, "");
        }
        testing::internal::CaptureStderr();
        auto store = SettingsStore::Open(dir.path());
        const std::string err = testing::internal::GetCapturedStderr();
        if (*c.says) {
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find(c.says), std::string::npos) << err;
        } else {
            EXPECT_EQ(err, "");
        }
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(BrokenCopies(dir.path()).empty());
        // Kept files must accept new writes as well, including a prefs table made without the type
        // check.
        store->SetInt("SoundOn", 1);
        EXPECT_EQ(store->GetInt("SoundOn", 0), 1);
        // The row put in by the SQL, Stars = 9, must still be readable, which shows that the old
        // table was used and not replaced.
        if (std::string(c.name) == "OlderPrefsWithoutCheck") {
            EXPECT_EQ(store->GetInt("Stars", 0), 9);
        }
    }
}

TEST(SettingsStoreRecovery, UnopenableFolderGivesNoStoreAndKeepsTheFile) {
    TempDir dir;
    // The store's file name taken by a folder: nothing can be opened, nothing may be moved.
    fs::create_directories(dir.path() / "progress.db");
    testing::internal::CaptureStderr();
    auto store = SettingsStore::Open(dir.path());
    std::string err = testing::internal::GetCapturedStderr();
    // Here the caller gets null, unlike the broken-file cases, where a fresh store takes the old
    // one's place.
    EXPECT_EQ(store, nullptr);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(fs::is_directory(dir.path() / "progress.db"));
    EXPECT_TRUE(BrokenCopies(dir.path()).empty());
}

}  // namespace

namespace {

// Runs `body` in a child process that cannot write where its owner could: as root, it becomes
// "nobody" first, since permissions do not stop root.
void AsPlainUser(const std::function<bool()>& body) {
    // Status 4 means the user could not be changed, 1 that the body returned false, 0 that it
    // passed. _Exit skips exit handlers and static destructors, but the body's own store is
    // already closed by then.
    if (geteuid() == 0 && setuid(65534) != 0) std::_Exit(4);
    std::_Exit(body() ? 0 : 1);
}

// folderMode goes on the data folder and fileMode on progress.db inside it.
struct ReadOnlyCase {
    const char* name;
    mode_t folderMode, fileMode;
};

class ReadOnlyStoreTest : public ::testing::TestWithParam<ReadOnlyCase> {};

// The child's saved stars are shown; playing on keeps nothing and says so, once.
TEST_P(ReadOnlyStoreTest, ShowsTheSavedProgressAndKeepsNothing) {
    TempDir dir;
    // mkdtemp makes the folder for its owner only; without this the child running as another user
    // could not even reach the data folder.
    fs::permissions(dir.path(), fs::perms(0755));
    const fs::path folder = dir.path() / "data";
    {
        auto store = SettingsStore::Open(folder);
        ASSERT_NE(store, nullptr);
        store->SetInt("Stars", 4321);
        store->SetString("RaceStats", "7,3,2,1");
    }
    fs::permissions(folder / "progress.db", fs::perms(GetParam().fileMode));
    fs::permissions(folder, fs::perms(GetParam().folderMode));
    // EXPECT_EXIT runs the body in a child, so the change of user does not touch the test process.
    // The pattern is anchored at both ends and allows no inner newline, so a second warning would
    // fail it.
    EXPECT_EXIT(AsPlainUser([&] {
                    auto store = SettingsStore::Open(folder);
                    if (!store || store->KeepsProgress()) return false;
                    if (store->GetInt("Stars", 0) != 4321 || store->GetString("RaceStats", "") != "7,3,2,1") return false;
                    store->SetInt("Stars", 4361);  // a race's stars: not kept, and not said again
                    store->BeginBatch();
                    store->SetInt("Coins", 1);
                    store->EndBatch();
                    return true;
                }),
                ::testing::ExitedWithCode(0), "^SettingsStore: [^\n]*progress is not being kept\n$");
    // Write access to the folder is needed again for the reopening below and for TempDir to delete
    // its contents.
    fs::permissions(folder, fs::perms(0755));
    auto after = SettingsStore::Open(folder);
    ASSERT_NE(after, nullptr);
    // 4321 and not 4361: the child's write never reached the file.
    EXPECT_EQ(after->GetInt("Stars", 0), 4321);
    EXPECT_TRUE(BrokenCopies(folder).empty());
}

// 0777 leaves the folder open to everyone, so in ReadOnlyFile the file's mode alone blocks
// writing. In ReadOnlyFolder the file's owner could still write to it, and the folder is what
// stands in the way.
INSTANTIATE_TEST_SUITE_P(SettingsStoreRecovery, ReadOnlyStoreTest,
                         ::testing::Values(ReadOnlyCase{"ReadOnlyFolder", 0555, 0644},
                                           ReadOnlyCase{"ReadOnlyFile", 0777, 0444},
                                           ReadOnlyCase{"BothReadOnly", 0555, 0444}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both stores are open at once, so b answering with its default shows that they share nothing. The
// two entries in a are the lone write and the batched one.
TEST(SettingsStoreRecovery, UnsavedStoreWorksAndIsPrivateToTheRun) {
    auto a = SettingsStore::OpenUnsaved();
    auto b = SettingsStore::OpenUnsaved();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(a->KeepsProgress());
    a->SetInt("Stars", 5);
    a->BeginBatch();
    a->SetString("RaceStats", "1,1,0,0");
    a->EndBatch();
    EXPECT_EQ(a->GetInt("Stars", 0), 5);
    EXPECT_EQ(a->All().size(), 2u);
    EXPECT_EQ(b->GetInt("Stars", 0), 0);
}

}  // namespace
