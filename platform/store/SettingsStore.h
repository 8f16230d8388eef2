#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The persistent key-value store that holds all progress and settings: one SQLite file,
// progress.db, in the data folder. Every write is its own transaction, synced to the disk before
// the call returns (WAL, synchronous=FULL), so whatever moment the process dies, or the phone's
// battery, the file holds exactly the writes that returned before it. A screen that writes several
// keys in a row puts them in one batch: one sync, and all of them or none.
class SettingsStore {
public:
    struct Entry {
        std::string key;
        std::string type;   // "int", "float" or "text"
        std::string value;  // ints in decimal, floats as shortest round-trip text
    };

    // Opens or creates dataDir/progress.db, creating dataDir when missing. A file that is not a
    // usable store is moved aside to progress.db.broken-<timestamp> (with its -wal and -shm) and a
    // fresh store is started. A store that can be read but not written (a read-only folder or
    // file) is opened read-only: the saved progress plays, nothing new is kept, and one line says
    // so. Returns nullptr only when no store can be opened at all; why is then said on stderr, or
    // written to `failure` when one is given, for a caller that says it in its own words.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& dataDir, std::string* failure = nullptr);
    // A store in memory only, private to this run: for playing on when no folder can keep progress.
    static std::unique_ptr<SettingsStore> OpenUnsaved();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Reads return def when the key is missing or was stored with another type.
    int GetInt(const std::string& key, int def) const;
    float GetFloat(const std::string& key, float def) const;
    std::string GetString(const std::string& key, const std::string& def) const;

    // A write replaces the key's value and type.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;

    // Writes between BeginBatch and EndBatch land together or not at all (the first-run pass: a
    // stop half-way must not leave a store that looks set up but owns no trucks). Batches nest;
    // the outermost EndBatch makes them durable.
    void BeginBatch();
    void EndBatch();

    // Every entry, sorted by key.
    std::vector<Entry> All() const;

    // Folds the write-ahead log back into the main file; cheap to call at a scene change so the
    // automatic checkpoint does not land inside a frame.
    void Checkpoint();

    // Transactions committed since the store opened (a lone write or a whole batch is one): how
    // a screen's group of writes is seen to land together.
    long long Commits() const { return commits_; }

    const std::filesystem::path& File() const { return file_; }
    // False for a read-only or in-memory store: writes are not kept past this run.
    bool KeepsProgress() const { return keeps_; }

private:
    SettingsStore(sqlite3* db, std::filesystem::path file);
    bool Prepare();
    // Binds key and type of the upsert; the caller binds the value as parameter 3, then Commit runs it.
    sqlite3_stmt* BeginWrite(const std::string& key, const char* type);
    void CommitWrite(const std::string& key);
    // Positions read_ on the key's row when it holds the wanted type; the caller resets it.
    bool Find(const std::string& key, const char* type) const;

    sqlite3* db_ = nullptr;
    int batchDepth_ = 0;
    std::filesystem::path file_;
    sqlite3_stmt* read_ = nullptr;
    sqlite3_stmt* write_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* all_ = nullptr;
    bool writeFailureReported_ = false;
    bool keeps_ = true;
    long long commits_ = 0;
};

}  // namespace platform
