#pragma once

#include <string>

namespace platform {

class SettingsStore;

// The game's static door to the settings store. Screens call it as they would a general engine's
// preferences; the app installs the store it opened. With no store installed reads give their
// defaults and writes are dropped, so a screen never has to test for one.
class PlayerPrefs {
public:
    static void Use(SettingsStore* store);
    static SettingsStore* Store();

    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0.0f);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    // Writes between the two land together (see SettingsStore::BeginBatch).
    static void BeginBatch();
    static void EndBatch();
};

// A batch for the length of a scope: a screen's group of writes (a race's finish, a screen's
// leaving) lands in one sync, and an exception half-way still ends the batch.
class PrefsBatch {
public:
    PrefsBatch() { PlayerPrefs::BeginBatch(); }
    ~PrefsBatch() { PlayerPrefs::EndBatch(); }
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;
};

}  // namespace platform
