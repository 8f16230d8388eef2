/*
 * Gives a test a private settings store for as long as the object lives. PlayerPrefs gets only a
 * raw pointer to it, so use one object at a time.
 */
#pragma once
// A fresh settings store in its own folder for each test, installed behind PlayerPrefs.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"

class TempStore {
public:
    TempStore() {
        // mkdtemp overwrites the six X's in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "brum-race-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        store_ = platform::SettingsStore::Open(dir_);
        platform::PlayerPrefs::Use(store_.get());
    }
    ~TempStore() {
        // Detached first, so PlayerPrefs isn't left pointing at a destroyed store.
        platform::PlayerPrefs::Use(nullptr);
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;
    platform::SettingsStore& operator*() { return *store_; }
    platform::SettingsStore* operator->() { return store_.get(); }

private:
    std::filesystem::path dir_;
    std::unique_ptr<platform::SettingsStore> store_;
};
