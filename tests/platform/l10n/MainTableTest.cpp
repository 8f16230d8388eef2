// Checks of the shipped string table itself: every entry the screens ask for exists in every
// language, so no child ever sees a bare key or an English word in the middle of Greek.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/l10n/Localization.h"

using platform::Localization;

namespace {

const std::filesystem::path kTable = std::filesystem::path(BRUM_ASSET_DIR) / "Localization" / "MainTable.json";

std::vector<std::string> EntriesTheGameUses() {
    std::vector<std::string> keys{"Level",       "Starts",      "Ends",      "HoldFor",   "Best",
                                  "EventTitle1", "EventTitle2", "NewWheels", "NewAntenna"};
    for (int kind = 0; kind < 16; ++kind) keys.push_back("Quest" + std::to_string(kind));
    return keys;
}

TEST(MainTable, EveryUsedEntryIsTranslatedIntoEveryLanguage) {
    ASSERT_TRUE(Localization::Load(kTable));
    std::ifstream in(kTable);
    auto doc = nlohmann::json::parse(in);
    const auto& entries = doc.at("entries");
    for (const auto& key : EntriesTheGameUses()) {
        ASSERT_TRUE(entries.contains(key)) << key;
        for (const auto& locale : Localization::AvailableLocales()) {
            ASSERT_TRUE(entries[key].contains(locale.code)) << key << " has no " << locale.code;
            EXPECT_FALSE(entries[key][locale.code].get<std::string>().empty()) << key << '/' << locale.code;
        }
    }
    Localization::Clear();
}

TEST(MainTable, TextsFitHowTheScreensJoinThem) {
    ASSERT_TRUE(Localization::Load(kTable));
    for (int i = 0; i < static_cast<int>(Localization::AvailableLocales().size()); ++i) {
        Localization::Select(i);
        const std::string code = Localization::SelectedCode();
        // The gate appends the countdown digit directly: the prefix must end in a separator.
        const std::string hold = Localization::Get("MainTable", "HoldFor");
        EXPECT_TRUE(hold.back() == ' ' || hold.back() == ':') << code << ": \"" << hold << '"';
        // The other texts get their spacing from the screen: none may bring its own at the ends.
        for (const auto& key : EntriesTheGameUses()) {
            if (key == "HoldFor") continue;
            const std::string text = Localization::Get("MainTable", key);
            EXPECT_NE(text.front(), ' ') << code << '/' << key;
            EXPECT_NE(text.back(), ' ') << code << '/' << key;
        }
    }
    Localization::Select(4);
    EXPECT_EQ(Localization::Get("MainTable", "EventTitle1") + " " + Localization::Get("MainTable", "EventTitle2"),
              "Summer Truck Festival");
    EXPECT_EQ(Localization::Get("MainTable", "Quest11"), "Pop 50 balloons in the bonus round");
    Localization::Clear();
}

TEST(MainTable, QuestTitlesCarryTheirTargets) {
    // Targets of the quest kinds; a title that names a count must name this one.
    const int targets[16] = {5, 50, 10, 1, 1, 1, 1, 1, 1, 1, 1, 50, 5, 5, 20, 10};
    ASSERT_TRUE(Localization::Load(kTable));
    for (int i = 0; i < static_cast<int>(Localization::AvailableLocales().size()); ++i) {
        Localization::Select(i);
        for (int kind = 0; kind < 16; ++kind) {
            if (targets[kind] == 1) continue;
            const std::string title = Localization::Get("MainTable", "Quest" + std::to_string(kind));
            EXPECT_NE(title.find(std::to_string(targets[kind])), std::string::npos)
                << Localization::SelectedCode() << " Quest" << kind << ": " << title;
        }
    }
    Localization::Clear();
}

}  // namespace
