#include "platform/store/SettingsStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

namespace platform {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY, "
    "type TEXT CHECK(type IN ('int','float','text')), "
    "value)";

// Resets a statement when a call is done with it, whatever path it leaves by.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
    ~StatementUse() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* s_;
};

int BindText(sqlite3_stmt* s, int index, const std::string& text) {
    return sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    if (!data) return {};
    return std::string(data, static_cast<size_t>(sqlite3_column_bytes(s, column)));
}

std::string FloatText(float f) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    if (ec != std::errc()) return "nan";
    return std::string(buf, end);
}

// How an attempt to open the file ended.
enum class OpenResult { Ok, Broken, Failed };

// Errors that mean the file itself is unusable as our store, as opposed to the disk or the
// process being in trouble (busy, read-only, out of space), where moving it aside would be wrong.
bool MeansBroken(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH || primary == SQLITE_CONSTRAINT;
}

// SQLite takes a short file for an empty database and then deletes its -wal as stale, so a file
// too short or without the magic is judged here, before SQLite touches it or its companions.
// A missing or empty file is a fresh store.
bool HasDatabaseHeader(const std::filesystem::path& file) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size == 0) return true;
    if (size < 512) return false;
    char magic[16] = {};
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return true;  // let SQLite report why it cannot be read
    size_t got = std::fread(magic, 1, sizeof magic, f);
    std::fclose(f);
    return got == sizeof magic && std::memcmp(magic, "SQLite format 3", 16) == 0;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, const std::string& suffix) {
    return std::filesystem::path(p.native() + suffix);
}

// Moves the file and its journal companions aside under one free name. Returns the new main
// path, or an empty path when the main file could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::string base = ".broken-" + Timestamp();
    fs::path target = WithSuffix(file, base);
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec) || fs::exists(WithSuffix(target, "-wal"), ec) ||
                    fs::exists(WithSuffix(target, "-shm"), ec);
         ++n) {
        target = WithSuffix(file, base + "-" + std::to_string(n));
    }
    fs::rename(file, target, ec);
    if (ec) return {};
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        fs::path from = WithSuffix(file, companion);
        if (fs::exists(from, ec)) fs::rename(from, WithSuffix(target, companion), ec);
    }
    return target;
}

}  // namespace

SettingsStore::SettingsStore(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {
    sqlite3_commit_hook(
        db_,
        [](void* self) {
            ++static_cast<SettingsStore*>(self)->commits_;
            return 0;
        },
        this);
}

SettingsStore::~SettingsStore() {
    // A normal close keeps what an unfinished batch wrote.
    if (batchDepth_ > 0) {
        batchDepth_ = 1;
        EndBatch();
    }
    for (sqlite3_stmt* s : {read_, write_, has_, all_}) sqlite3_finalize(s);
    sqlite3_close(db_);
}

bool SettingsStore::Prepare() {
    auto prep = [this](const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
    };
    return prep("SELECT type, value FROM prefs WHERE key = ?1", &read_) &&
           prep("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                &write_) &&
           prep("SELECT 1 FROM prefs WHERE key = ?1", &has_) &&
           prep("SELECT key, type, value FROM prefs ORDER BY key", &all_);
}

namespace {

// SQLite's integrity verdict lists one problem a row; the player gets them on one line.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    if (text.size() > 300) text = text.substr(0, 300) + " ...";
    return text;
}

// file: URI of a path, every byte outside the plain set escaped (a folder may hold '?' or '#').
std::string FileUri(const std::filesystem::path& file) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file:";
    for (unsigned char c : file.native()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool EmptyWithoutJournal(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) != 0 || ec) return false;
    auto wal = std::filesystem::path(file.native() + "-wal");
    return !std::filesystem::exists(wal, ec) || std::filesystem::file_size(wal, ec) == 0;
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& dataDir, std::string* failure) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    const fs::path file = dataDir / "progress.db";

    // readOnly: a last try at showing the saved progress of a folder or file we may not write.
    auto attempt = [&file](std::unique_ptr<SettingsStore>& out, std::string& why, bool readOnly) {
        if (!HasDatabaseHeader(file)) {
            why = "no database header";
            return OpenResult::Broken;
        }
        sqlite3* db = nullptr;
        int rc = 0;
        if (!readOnly) {
            rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        } else {
            // A folder we may not write has no room for the WAL index. With no write-ahead log
            // beside it the main file holds everything and nobody can change it under us, so it is
            // read as an unchangeable file.
            std::error_code walEc;
            const fs::path wal = WithSuffix(file, "-wal");
            const bool noLog = !fs::exists(wal, walEc) || fs::file_size(wal, walEc) == 0;
            const std::string uri = FileUri(file) + (noLog ? "?immutable=1" : "?mode=ro");
            rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        }
        if (rc != SQLITE_OK) {
            why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            sqlite3_close(db);
            return OpenResult::Failed;
        }
        std::unique_ptr<SettingsStore> store(new SettingsStore(db, file));
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);

        auto fail = [&](int code) {
            why = sqlite3_errmsg(db);
            return MeansBroken(code) && !readOnly ? OpenResult::Broken : OpenResult::Failed;
        };
        // Everything up to the schema check only reads, so a file found unusable is moved aside
        // exactly as it was found.
        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(check);
        std::string verdict = rc == SQLITE_ROW ? ColumnText(check, 0) : std::string();
        sqlite3_finalize(check);
        if (rc != SQLITE_ROW) return fail(rc);
        if (verdict != "ok") {
            why = "integrity check: " + OneLine(verdict);
            return readOnly ? OpenResult::Failed : OpenResult::Broken;
        }
        sqlite3_stmt* exists = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE name = 'prefs'", -1, &exists, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(exists);
        sqlite3_finalize(exists);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc);
        // A prefs table we cannot read and write through our statements is someone else's.
        if (rc == SQLITE_ROW && !store->Prepare()) {
            why = sqlite3_errmsg(db);
            return readOnly ? OpenResult::Failed : OpenResult::Broken;
        }
        if (readOnly) {
            if (!store->read_) {
                why = "it holds no saved progress";
                return OpenResult::Failed;
            }
            store->keeps_ = false;
            out = std::move(store);
            return OpenResult::Ok;
        }

        sqlite3_stmt* mode = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(mode);
        std::string modeName = rc == SQLITE_ROW ? ColumnText(mode, 0) : std::string();
        sqlite3_finalize(mode);
        if (rc != SQLITE_ROW) return fail(rc);
        if (modeName != "wal") {
            why = "journal mode stays " + modeName;
            return OpenResult::Failed;
        }
        // FULL: a commit is on the disk before the write returns, power cut or not.
        if ((rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
            return fail(rc);
        if ((rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);
        if (!store->read_ && !store->Prepare()) return fail(sqlite3_errcode(db));
        // SQLite opens a write-protected file read-only without a word.
        store->keeps_ = sqlite3_db_readonly(db, "main") == 0;
        out = std::move(store);
        return OpenResult::Ok;
    };

    auto failed = [failure](const std::string& line) -> std::unique_ptr<SettingsStore> {
        if (failure)
            *failure = line;
        else
            std::fprintf(stderr, "SettingsStore: %s\n", line.c_str());
        return nullptr;
    };
    const bool wasEmpty = EmptyWithoutJournal(file);
    std::unique_ptr<SettingsStore> store;
    std::string why;
    OpenResult result = attempt(store, why, false);
    if (result == OpenResult::Broken) {
        fs::path aside = MoveAside(file);
        if (aside.empty()) {
            return failed(file.string() + " is unusable (" + why + ") and could not be moved aside");
        }
        std::string firstWhy = why;
        result = attempt(store, why, false);
        if (result == OpenResult::Ok) {
            std::fprintf(stderr, "SettingsStore: %s was not a readable store (%s); moved it to %s and started fresh\n",
                         file.c_str(), firstWhy.c_str(), aside.c_str());
            return store;
        }
        return failed(file.string() + " was moved aside to " + aside.string() + " but a fresh store failed too (" +
                      why + ")");
    }
    if (result == OpenResult::Failed) {
        std::string readOnlyWhy;
        if (fs::exists(file, ec) && attempt(store, readOnlyWhy, true) == OpenResult::Ok) {
            std::fprintf(stderr,
                         "SettingsStore: %s can be read but not written (%s); the saved progress plays, but "
                         "progress is not being kept\n",
                         file.c_str(), why.c_str());
            return store;
        }
        return failed("cannot open " + file.string() + " (" + why + ")");
    }
    if (!store->keeps_) {
        std::fprintf(stderr, "SettingsStore: %s can be read but not written; the saved progress plays, but progress "
                     "is not being kept\n", file.c_str());
    } else if (wasEmpty) {
        std::fprintf(stderr, "SettingsStore: %s was empty, with no saved progress in it; starting fresh\n",
                     file.c_str());
    }
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::OpenUnsaved() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<SettingsStore> store(new SettingsStore(db, ":memory:"));
    sqlite3_extended_result_codes(db, 1);
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK || !store->Prepare()) return nullptr;
    store->keeps_ = false;
    return store;
}

bool SettingsStore::Find(const std::string& key, const char* type) const {
    BindText(read_, 1, key);
    if (sqlite3_step(read_) != SQLITE_ROW) return false;
    const auto* stored = reinterpret_cast<const char*>(sqlite3_column_text(read_, 0));
    return stored && std::strcmp(stored, type) == 0;
}

int SettingsStore::GetInt(const std::string& key, int def) const {
    StatementUse use(read_);
    if (!Find(key, "int")) return def;
    return sqlite3_column_int(read_, 1);
}

float SettingsStore::GetFloat(const std::string& key, float def) const {
    StatementUse use(read_);
    if (!Find(key, "float")) return def;
    // SQLite keeps a NaN as NULL.
    if (sqlite3_column_type(read_, 1) == SQLITE_NULL) return std::nanf("");
    return static_cast<float>(sqlite3_column_double(read_, 1));
}

std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
    StatementUse use(read_);
    if (!Find(key, "text")) return def;
    return ColumnText(read_, 1);
}

bool SettingsStore::HasKey(const std::string& key) const {
    StatementUse use(has_);
    BindText(has_, 1, key);
    return sqlite3_step(has_) == SQLITE_ROW;
}

sqlite3_stmt* SettingsStore::BeginWrite(const std::string& key, const char* type) {
    sqlite3_reset(write_);
    sqlite3_clear_bindings(write_);
    BindText(write_, 1, key);
    sqlite3_bind_text(write_, 2, type, -1, SQLITE_STATIC);
    return write_;
}

void SettingsStore::CommitWrite(const std::string& key) {
    int rc = sqlite3_step(write_);
    sqlite3_reset(write_);
    sqlite3_clear_bindings(write_);
    if (rc == SQLITE_DONE) return;
    // The game carries on with its working copies; say so once rather than every frame (a store
    // opened read-only said so when it opened).
    if (!writeFailureReported_ && keeps_) {
        writeFailureReported_ = true;
        std::fprintf(stderr, "SettingsStore: writing \"%s\" failed (%s)\n", key.c_str(), sqlite3_errmsg(db_));
    }
}

void SettingsStore::SetInt(const std::string& key, int value) {
    sqlite3_bind_int(BeginWrite(key, "int"), 3, value);
    CommitWrite(key);
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    sqlite3_bind_double(BeginWrite(key, "float"), 3, static_cast<double>(value));
    CommitWrite(key);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    BindText(BeginWrite(key, "text"), 3, value);
    CommitWrite(key);
}

void SettingsStore::BeginBatch() {
    if (batchDepth_++ > 0) return;
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK && !writeFailureReported_ &&
        keeps_) {
        writeFailureReported_ = true;
        std::fprintf(stderr, "SettingsStore: starting a batch failed (%s)\n", sqlite3_errmsg(db_));
    }
}

void SettingsStore::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    if (sqlite3_get_autocommit(db_)) return;  // the batch never opened
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK && !writeFailureReported_ && keeps_) {
        writeFailureReported_ = true;
        std::fprintf(stderr, "SettingsStore: saving a batch failed (%s)\n", sqlite3_errmsg(db_));
    }
}

std::vector<SettingsStore::Entry> SettingsStore::All() const {
    StatementUse use(all_);
    std::vector<Entry> entries;
    while (sqlite3_step(all_) == SQLITE_ROW) {
        Entry e{ColumnText(all_, 0), ColumnText(all_, 1), {}};
        if (e.type == "int") {
            e.value = std::to_string(sqlite3_column_int(all_, 2));
        } else if (e.type == "float") {
            e.value = sqlite3_column_type(all_, 2) == SQLITE_NULL
                          ? std::string("nan")
                          : FloatText(static_cast<float>(sqlite3_column_double(all_, 2)));
        } else {
            e.value = ColumnText(all_, 2);
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

void SettingsStore::Checkpoint() {
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace platform
