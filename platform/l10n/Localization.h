#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/l10n/LocaleInfo.h"

namespace platform {

// Localised string tables, the list of languages and the selected one, as a general engine's
// localisation settings offer them. A table file holds
//   {"table": "MainTable", "locales": [{"code": "cs", "name": "Čeština"}, …],
//    "entries": {"Level": {"cs": "Úroveň", …}, …}}
// The order of "locales" is the order of AvailableLocales(); saved language indexes rely on it.
class Localization {
public:
    // Loads one table file, or every *.json table in a folder. Replaces what was loaded before;
    // the selected language is kept when the new list still has it. False (and nothing changed)
    // when no table could be read.
    static bool Load(const std::filesystem::path& fileOrDir);
    static bool IsInitialized();
    // Forgets all tables and the selection; listeners stay.
    static void Clear();

    static const std::vector<LocaleInfo>& AvailableLocales();
    // -1 until a table is loaded; then English, until something else is selected.
    static int SelectedIndex();
    static std::string SelectedCode();
    // An index outside the list is ignored.
    static void Select(int index);

    // The entry in the selected language, else in English, else the entry key itself.
    static std::string Get(const std::string& table, const std::string& entry);

    // The device language when the tables have it, else English.
    static void SelectForFirstLaunch(std::string systemLanguage);
    // The language code of the environment (LC_ALL, LC_MESSAGES, LANG): "de_DE.UTF-8" gives "de";
    // empty when unset or "C"/"POSIX".
    static std::string SystemLanguage();

    // A whole number with the selected language's digit grouping, as UTF-8 ("1,234", "1.234").
    static std::string FormatInt(long long n);

    // Called after the selected language changed (and after a load), so texts can refresh.
    static int AddSelectionListener(std::function<void()> listener);
    static void RemoveSelectionListener(int id);
};

}  // namespace platform
