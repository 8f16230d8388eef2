/*
 * Checks that the static PlayerPrefs calls reach whichever store was last given to Use, and that
 * they do no harm when there is none. Each test opens its own store in its own folder.
 */
#include "platform/store/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/store/SettingsStore.h"

using platform::PlayerPrefs;
using platform::SettingsStore;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The installed pointer is shared by the whole program, and a test's store dies with the test
    // body, so it must not stay installed for the next test.
    void TearDown() override { PlayerPrefs::Use(nullptr); }
};

TEST_F(PlayerPrefsTest, ForwardsToTheInstalledStore) {
    TempDir dir;
    // Declared after dir, so the store is destroyed first, while dir still exists.
    auto store = SettingsStore::Open(dir.path());
    ASSERT_NE(store, nullptr);
    PlayerPrefs::Use(store.get());
    EXPECT_EQ(PlayerPrefs::Store(), store.get());

    EXPECT_FALSE(PlayerPrefs::HasKey("Stars"));
    PlayerPrefs::SetInt("Stars", 500);
    PlayerPrefs::SetFloat("Puzzle", 4321.5f);
    PlayerPrefs::SetString("SceneName", "MiniJigsaw");
    EXPECT_TRUE(PlayerPrefs::HasKey("Stars"));
    // Read from the store itself, to show the value did not stay in PlayerPrefs.
    EXPECT_EQ(store->GetInt("Stars", 0), 500);
    EXPECT_EQ(PlayerPrefs::GetInt("Stars", 0), 500);
    EXPECT_EQ(PlayerPrefs::GetFloat("Puzzle", 0), 4321.5f);
    EXPECT_EQ(PlayerPrefs::GetString("SceneName", "Menu"), "MiniJigsaw");
    // The key exists but holds text, so the int read gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("SceneName", 7), 7);
}

TEST_F(PlayerPrefsTest, WithoutAStoreReadsGiveDefaultsAndWritesAreDropped) {
    PlayerPrefs::Use(nullptr);
    PlayerPrefs::SetInt("Stars", 5);
    PlayerPrefs::SetString("SceneName", "Game");
    EXPECT_EQ(PlayerPrefs::Store(), nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("Stars"));
    EXPECT_EQ(PlayerPrefs::GetInt("Stars", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("Match1", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("SceneName", "Menu"), "Menu");

    // Installing a store afterwards shows nothing of the dropped writes.
    TempDir dir;
    auto store = SettingsStore::Open(dir.path());
    ASSERT_NE(store, nullptr);
    PlayerPrefs::Use(store.get());
    EXPECT_FALSE(PlayerPrefs::HasKey("Stars"));
}

}  // namespace
