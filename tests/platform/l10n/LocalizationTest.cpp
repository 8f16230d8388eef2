/*
 * Drives the static string tables through loading, language choice, lookup with fallback, number
 * grouping and change listeners. A language is chosen by its index in the loaded table's locale
 * list, so a table has to be loaded before Select has an effect, and the same index can name
 * different languages in different tables. Tests on the fixture use the shipped table; the
 * fallback and loading tests write small tables into a temporary folder. The loaded tables and the
 * selection are shared by the whole process, so tests that load a table clear it at the end, and
 * the environment test puts its variables back.
 */
#include "platform/l10n/Localization.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

using platform::Localization;
namespace fs = std::filesystem;

namespace {

// BRUM_ASSET_DIR is a macro the build has to define as a string.
const fs::path kShipped = fs::path(BRUM_ASSET_DIR) / "Localization";

class LocalizationTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test goes on with an empty
    // table.
    void SetUp() override { ASSERT_TRUE(Localization::Load(kShipped / "MainTable.json")); }
    void TearDown() override { Localization::Clear(); }
};

// A small table of our own, so fallback cases do not depend on the shipped texts.
class TempTables {
public:
    TempTables() {
        // mkdtemp replaces the six X's in place, so it needs a writable string and not a literal.
        // The finished name is copied into dir_ before the string goes.
        std::string pattern = (fs::temp_directory_path() / "brum-l10n-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
    }
    ~TempTables() {
        std::error_code ec;
        // The error_code overload reports failure without throwing for filesystem errors, which
        // matters in a destructor.
        fs::remove_all(dir_, ec);
    }
    fs::path Write(const std::string& name, const std::string& json) {
        fs::path p = dir_ / name;
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the path is handed to Load. Writing the same name again replaces the old content.
        std::ofstream(p) << json;
        return p;
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

// Each entry stands for one step of the fallback: full, English only, an empty translation, and
// German without English. Indexes here are 0 de, 1 en, 2 fr.
const char* kSmallTable = R"({
  "table": "MainTable",
  "locales": [{"code": "de", "name": "Deutsch"}, {"code": "en", "name": "English"}, {"code": "fr", "name": "Français"}],
  "entries": {
    "Both": {"de": "Beide", "en": "Both", "fr": "Les deux"},
    "EnglishOnly": {"en": "Only English"},
    "EmptyFrench": {"en": "Filled", "fr": ""},
    "Nowhere": {"de": "Nur Deutsch"}
  }
})";

TEST_F(LocalizationTest, LocalesComeInTheShippedOrderWithEnglishFirstSelected) {
    const std::vector<std::string> order{"cs", "da", "de", "el", "en", "es", "fr", "it", "nl", "pl", "pt"};
    const auto& locales = Localization::AvailableLocales();
    ASSERT_EQ(locales.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(locales[i].code, order[i]);
        EXPECT_FALSE(locales[i].nativeName.empty()) << order[i];
    }
    EXPECT_EQ(locales[3].nativeName, "Ελληνικά");
    EXPECT_TRUE(Localization::IsInitialized());
    // Index 4 is "en" in the order above: a fresh load starts in English, not in the first
    // language listed.
    EXPECT_EQ(Localization::SelectedIndex(), 4);
    EXPECT_EQ(Localization::Get("MainTable", "Level"), "Level");
}

TEST_F(LocalizationTest, SelectSwitchesTheLanguageAndIgnoresBadIndexes) {
    Localization::Select(2);
    EXPECT_EQ(Localization::SelectedCode(), "de");
    EXPECT_EQ(Localization::Get("MainTable", "NewWheels"), "Neue Räder!");
    // With 11 languages the valid indexes run from 0 to 10, so 11 is the first one past the end. A
    // bad index leaves the selection alone; it is not clamped.
    for (int bad : {-1, 11, 1000}) {
        Localization::Select(bad);
        EXPECT_EQ(Localization::SelectedIndex(), 2) << bad;
    }
    Localization::Select(10);
    EXPECT_EQ(Localization::SelectedCode(), "pt");
}

TEST(LocalizationFallback, SelectedThenEnglishThenTheKey) {
    TempTables t;
    ASSERT_TRUE(Localization::Load(t.Write("MainTable.json", kSmallTable)));
    Localization::Select(2);  // fr
    EXPECT_EQ(Localization::Get("MainTable", "Both"), "Les deux");
    EXPECT_EQ(Localization::Get("MainTable", "EnglishOnly"), "Only English");
    // An empty translation counts as missing and falls through to English.
    EXPECT_EQ(Localization::Get("MainTable", "EmptyFrench"), "Filled");
    // German comes first in the table but is no fallback. With neither French nor English text,
    // the key itself comes back.
    EXPECT_EQ(Localization::Get("MainTable", "Nowhere"), "Nowhere");
    EXPECT_EQ(Localization::Get("MainTable", "Missing"), "Missing");
    EXPECT_EQ(Localization::Get("OtherTable", "Both"), "Both");
    Localization::Clear();
    EXPECT_FALSE(Localization::IsInitialized());
    EXPECT_EQ(Localization::Get("MainTable", "Both"), "Both");
    EXPECT_EQ(Localization::SelectedIndex(), -1);
}

TEST(LocalizationLoad, BadFilesAreRefusedAndLeaveTheTablesAsTheyWere) {
    TempTables t;
    ASSERT_TRUE(Localization::Load(t.Write("good.json", kSmallTable)));
    // German is chosen because "Beide" differs from both the English text and the key "Both".
    // Seeing it after a refused load proves that table and selection both survived.
    Localization::Select(0);
    const char* bad[] = {
        "not json",
        "[]",
        R"({"table": "MainTable", "entries": {}})",
        R"({"table": "MainTable", "locales": [], "entries": {}})",
        R"({"table": "MainTable", "locales": [{"name": "No code"}], "entries": {}})",
    };
    for (const char* json : bad) {
        EXPECT_FALSE(Localization::Load(t.Write("bad.json", json))) << json;
        EXPECT_EQ(Localization::Get("MainTable", "Both"), "Beide") << json;
    }
    EXPECT_FALSE(Localization::Load(t.dir() / "does-not-exist.json"));
    Localization::Clear();
}

TEST(LocalizationLoad, FolderLoadsEveryTableAndKeepsTheSelectedLanguage) {
    TempTables t;
    t.Write("MainTable.json", kSmallTable);
    // These locales carry a code but no name, and the table still loads. A missing code, in
    // contrast, gets a file refused.
    t.Write("Extra.json", R"({"table": "Extra", "locales": [{"code": "de"}, {"code": "en"}, {"code": "fr"}],
                              "entries": {"Hi": {"de": "Hallo", "en": "Hello"}}})");
    // Disagrees on the language list: one index would name two languages, so it is skipped.
    t.Write("Mismatch.json", R"({"table": "Mismatch", "locales": [{"code": "en"}], "entries": {"X": {"en": "x"}}})");
    t.Write("notes.txt", "not a table");
    ASSERT_TRUE(Localization::Load(t.dir() / "MainTable.json"));
    Localization::Select(0);  // de
    ASSERT_TRUE(Localization::Load(t.dir()));
    // The folder load brings MainTable in a second time and must not fall back to English as a
    // first load does.
    EXPECT_EQ(Localization::SelectedCode(), "de");
    EXPECT_EQ(Localization::Get("Extra", "Hi"), "Hallo");
    EXPECT_EQ(Localization::Get("MainTable", "Both"), "Beide");
    // The key is "X" and its text "x", so the capital shows that the table was left out. The
    // folder load as a whole still succeeds.
    EXPECT_EQ(Localization::Get("Mismatch", "X"), "X");
    Localization::Clear();
}

TEST_F(LocalizationTest, FirstLaunchTakesTheSystemLanguageWhenOffered) {
    struct Case {
        const char* system;
        const char* code;
    };
    // Region, encoding and modifier are cut off, either separator is accepted and case is ignored.
    // A language that is not offered ends up as English.
    const Case cases[] = {
        {"de_DE.UTF-8", "de"}, {"el_GR", "el"}, {"pt_BR.UTF-8", "pt"}, {"fr-CA", "fr"}, {"NL", "nl"},
        {"cs_CZ@euro", "cs"},  {"ja_JP.UTF-8", "en"}, {"C", "en"},      {"POSIX", "en"}, {"", "en"},
    };
    for (const Case& c : cases) {
        // Starts from Czech each time, so a language left over from the previous case cannot pass
        // for the right answer.
        Localization::Select(0);
        Localization::SelectForFirstLaunch(c.system);
        EXPECT_EQ(Localization::SelectedCode(), c.code) << '"' << c.system << '"';
    }
}

TEST(LocalizationSystem, SystemLanguageReadsTheEnvironmentInPrecedence) {
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // The values are copied into strings because the setenv calls below may invalidate the
    // pointers getenv returned.
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* v : vars)
        if (const char* value = std::getenv(v)) saved.emplace_back(v, value);
    // A null pointer removes the variable, while an empty string sets it to nothing. The cases
    // need both.
    auto set = [](const char* lcAll, const char* lcMessages, const char* lang) {
        for (auto [name, value] : {std::pair{"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}}) {
            if (value) setenv(name, value, 1);
            else unsetenv(name);
        }
    };
    struct Case {
        const char *lcAll, *lcMessages, *lang, *want;
    };
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},
        {"es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "es"},
        {"", "", "it_IT", "it"},  // set but empty counts as unset
        {nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        set(c.lcAll, c.lcMessages, c.lang);
        // EXPECT lets the loop go on after a mismatch, so the variables are restored below even
        // when a case fails.
        EXPECT_EQ(Localization::SystemLanguage(), c.want) << (c.lang ? c.lang : "(none)");
    }
    set(nullptr, nullptr, nullptr);
    // Only variables that existed before were saved; the others stay removed, as they were.
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
}

TEST_F(LocalizationTest, FormatIntGroupsDigitsAsTheLanguageDoes) {
    struct Case {
        const char* code;
        long long n;
        const char* text;
    };
    const Case cases[] = {
        {"en", 0, "0"},
        {"en", 999, "999"},
        {"en", 1234, "1,234"},
        {"en", 1234567, "1,234,567"},
        {"en", -1234, "-1,234"},
        {"de", 1234, "1.234"},
        {"de", 1234567, "1.234.567"},
        {"es", 1234, "1234"},  // Spanish groups from five digits on
        {"es", 12345, "12.345"},
        {"fr", 1234, "1\u202f234"},  // narrow no-break space
        {"fr", 1234567, "1\u202f234\u202f567"},
        {"cs", 1234, "1\u00a0234"},
    };
    const auto& locales = Localization::AvailableLocales();
    for (const Case& c : cases) {
        int index = -1;
        for (size_t i = 0; i < locales.size(); ++i)
            if (locales[i].code == c.code) index = static_cast<int>(i);
        // Stops here if the code is not offered. Select(-1) would be ignored, and the number would
        // be checked in the language of the previous case.
        ASSERT_GE(index, 0) << c.code;
        Localization::Select(index);
        EXPECT_EQ(Localization::FormatInt(c.n), c.text) << c.code << ' ' << c.n;
    }
    Localization::Clear();
    EXPECT_EQ(Localization::FormatInt(1234), "1,234") << "English grouping before any table is loaded";
}

TEST_F(LocalizationTest, ListenersHearOfChangesUntilRemoved) {
    int calls = 0, other = 0;
    // The listeners hold references to locals of this test, so both are removed before it ends.
    int id = Localization::AddSelectionListener([&] { ++calls; });
    int id2 = Localization::AddSelectionListener([&] { ++other; });
    EXPECT_NE(id, id2);
    Localization::Select(2);
    EXPECT_EQ(calls, 1);
    Localization::Select(2);  // no change, no call
    Localization::Select(99);
    EXPECT_EQ(calls, 1);
    Localization::RemoveSelectionListener(id);
    Localization::Select(3);
    EXPECT_EQ(calls, 1);
    // The second listener heard Select(2) and Select(3). The repeated and the out-of-range
    // selection reached neither.
    EXPECT_EQ(other, 2);
    Localization::RemoveSelectionListener(id2);
}

TEST_F(LocalizationTest, ListenerMayRemoveAnotherWhileBeingCalled) {
    int second = 0;
    int secondId = 0;
    // secondId is captured by reference because the second listener has no id yet. The lambda
    // reads it only when called, after it has been set.
    int firstId = Localization::AddSelectionListener([&] { Localization::RemoveSelectionListener(secondId); });
    secondId = Localization::AddSelectionListener([&] { ++second; });
    Localization::Select(1);
    // The first listener runs first and removes the second, which must then be skipped in this
    // same round of calls.
    EXPECT_EQ(second, 0);
    Localization::RemoveSelectionListener(firstId);
}

}  // namespace
