/*
 * Loads language tables from JSON and answers text lookups in the selected language, with English
 * and then the entry key as fallbacks. One shared state holds the language list, the tables and
 * the selection, which is an index into that list. Loading parses everything into local values and
 * swaps them in only if at least one table was usable; after that, or after a changed selection,
 * the listeners are told. Number formatting follows the same selection through a cached ICU
 * formatter.
 */
#include "platform/l10n/Localization.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace platform {
namespace {

using Texts = std::map<std::string, std::string>;    // language code -> text
using Table = std::map<std::string, Texts>;          // entry -> texts

struct State {
    std::vector<LocaleInfo> locales;
    std::map<std::string, Table> tables;
    // Either -1 or a valid index into locales, so whatever replaces or empties the list must set
    // this as well.
    int selected = -1;
    // Ordered by id, and ids only grow, so listeners are called in the order they were added.
    std::map<int, std::function<void()>> listeners;
    int nextListener = 1;
    // Formatter of the selected language, rebuilt when the selection changes.
    std::string formatterCode;
    std::optional<icu::number::LocalizedNumberFormatter> formatter;
};

// Built on first use, so it is ready even when another file's static initialiser calls in early.
State& S() {
    static State s;
    return s;
}

struct LoadedTable {
    std::string name;
    std::vector<LocaleInfo> locales;
    Table table;
};

// Gives nothing when the file can't be opened or parsed, or when its language list is missing,
// empty or has a bad element. Bad entries are milder: they are skipped and the rest of the table
// is kept.
std::optional<LoadedTable> ReadTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Read whole, then parsed: parsing straight from the stream is several times slower at start-up.
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // With exceptions off, broken JSON yields a discarded value, which is not an object, so the
    // next check catches syntax errors as well.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return std::nullopt;
    auto locales = doc.find("locales");
    auto entries = doc.find("entries");
    if (locales == doc.end() || !locales->is_array() || entries == doc.end() || !entries->is_object())
        return std::nullopt;

    LoadedTable out;
    auto name = doc.find("table");
    // A file without a "table" string is named after itself: "Menu.json" becomes table "Menu".
    out.name = name != doc.end() && name->is_string() ? name->get<std::string>() : file.stem().string();
    for (const auto& l : *locales) {
        if (!l.is_object()) return std::nullopt;
        auto code = l.find("code");
        auto native = l.find("name");
        if (code == l.end() || !code->is_string() || code->get<std::string>().empty()) return std::nullopt;
        out.locales.push_back(
            {code->get<std::string>(), native != l.end() && native->is_string() ? native->get<std::string>() : ""});
    }
    if (out.locales.empty()) return std::nullopt;
    for (const auto& [entry, texts] : entries->items()) {
        if (!texts.is_object()) continue;
        Texts& t = out.table[entry];
        for (const auto& [code, text] : texts.items())
            if (text.is_string()) t[code] = text.get<std::string>();
    }
    return out;
}

// The four-iterator form of equal also compares the lengths, so a shorter list that matches so far
// is still different. Order counts; native names may differ.
bool SameCodes(const std::vector<LocaleInfo>& a, const std::vector<LocaleInfo>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const LocaleInfo& x, const LocaleInfo& y) { return x.code == y.code; });
}

int IndexOf(const std::vector<LocaleInfo>& locales, const std::string& code) {
    for (size_t i = 0; i < locales.size(); ++i)
        if (locales[i].code == code) return static_cast<int>(i);
    return -1;
}

// Falling back to 0 needs a list with at least one language. ReadTable rejects empty lists and
// SelectForFirstLaunch returns early on one.
int DefaultIndex(const std::vector<LocaleInfo>& locales) {
    int en = IndexOf(locales, "en");
    return en >= 0 ? en : 0;
}

// "de_DE.UTF-8", "de-DE", "DE" and "de@euro" all name "de".
std::string LanguagePart(const std::string& name) {
    // With no separator the search gives npos, and substr then takes the whole name.
    std::string lang = name.substr(0, name.find_first_of("_.@-"));
    std::transform(lang.begin(), lang.end(), lang.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lang == "c" || lang == "posix") return {};
    return lang;
}

void Notify() {
    // A listener may add or remove listeners; call only those still registered when their turn comes.
    std::vector<int> ids;
    for (const auto& [id, fn] : S().listeners) ids.push_back(id);
    for (int id : ids) {
        auto it = S().listeners.find(id);
        if (it != S().listeners.end() && it->second) {
            // Called through a copy, because a listener that removes itself would otherwise
            // destroy the function while it runs.
            auto fn = it->second;
            fn();
        }
    }
}

}  // namespace

bool Localization::Load(const std::filesystem::path& fileOrDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    if (fs::is_directory(fileOrDir, ec)) {
        for (const auto& e : fs::directory_iterator(fileOrDir, ec))
            if (e.path().extension() == ".json") files.push_back(e.path());
        // Directory order is unspecified. Sorting makes the outcome repeatable: the first readable
        // file fixes the language list, and of two files with the same table name the later one
        // wins.
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(fileOrDir);
    }

    std::vector<LocaleInfo> locales;
    std::map<std::string, Table> tables;
    for (const auto& f : files) {
        auto t = ReadTable(f);
        // Tables must agree on the language list, or one index would mean two languages.
        if (!t || (!locales.empty() && !SameCodes(locales, t->locales))) continue;
        if (locales.empty()) locales = t->locales;
        tables[t->name] = std::move(t->table);
    }
    if (tables.empty()) return false;

    State& s = S();
    // The code is remembered rather than the index, and before the old list is replaced, since the
    // same language may move: "de" at 2 in the old list and at 1 in the new one leaves 1 selected.
    std::string keep = s.selected >= 0 ? s.locales[static_cast<size_t>(s.selected)].code : std::string();
    s.locales = std::move(locales);
    s.tables = std::move(tables);
    int kept = keep.empty() ? -1 : IndexOf(s.locales, keep);
    s.selected = kept >= 0 ? kept : DefaultIndex(s.locales);
    Notify();
    return true;
}

bool Localization::IsInitialized() { return !S().tables.empty(); }

// Listeners are not called here, so texts already shown stay as they are until the next load.
void Localization::Clear() {
    State& s = S();
    s.locales.clear();
    s.tables.clear();
    s.selected = -1;
}

const std::vector<LocaleInfo>& Localization::AvailableLocales() { return S().locales; }

int Localization::SelectedIndex() { return S().selected; }

std::string Localization::SelectedCode() {
    const State& s = S();
    return s.selected >= 0 ? s.locales[static_cast<size_t>(s.selected)].code : std::string();
}

void Localization::Select(int index) {
    State& s = S();
    // Choosing the current language again returns here too, so listeners run only on a real
    // change.
    if (index < 0 || index >= static_cast<int>(s.locales.size()) || index == s.selected) return;
    s.selected = index;
    Notify();
}

std::string Localization::Get(const std::string& table, const std::string& entry) {
    const State& s = S();
    auto t = s.tables.find(table);
    if (t == s.tables.end()) return entry;
    auto e = t->second.find(entry);
    if (e == t->second.end()) return entry;
    // An empty text counts as missing: with "de" selected, {"de": "", "en": "Level"} gives
    // "Level".
    for (const std::string& code : {SelectedCode(), std::string("en")}) {
        auto text = e->second.find(code);
        if (text != e->second.end() && !text->second.empty()) return text->second;
    }
    return entry;
}

void Localization::SelectForFirstLaunch(std::string systemLanguage) {
    const State& s = S();
    if (s.locales.empty()) return;
    // A system name such as "de-AT" is cut to "de" before the search. An empty or unknown one
    // gives -1 and so the default language.
    int index = IndexOf(s.locales, LanguagePart(systemLanguage));
    Select(index >= 0 ? index : DefaultIndex(s.locales));
}

std::string Localization::SystemLanguage() {
    // The first variable that is set and not empty decides, even if it names no language: LC_ALL=C
    // with LANG=de_DE gives an empty result, and LANG is not consulted.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return LanguagePart(value);
    }
    return {};
}

std::string Localization::FormatInt(long long n) {
    State& s = S();
    std::string code = SelectedCode();
    if (code.empty()) code = "en";
    // Building a formatter is costly compared with using one, so it is kept and compared by code.
    // A new selection therefore takes effect at the next call, with no listener needed.
    if (!s.formatter || s.formatterCode != code) {
        s.formatter = icu::number::NumberFormatter::withLocale(icu::Locale(code.c_str()));
        s.formatterCode = code;
    }
    // ICU calls do nothing once the status holds a failure, so one check after both is enough; the
    // fallback is plain digits without grouping.
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text = s.formatter->formatInt(static_cast<int64_t>(n), status).toString(status);
    if (U_FAILURE(status)) return std::to_string(n);
    std::string out;
    text.toUTF8String(out);
    return out;
}

int Localization::AddSelectionListener(std::function<void()> listener) {
    State& s = S();
    // Ids start at 1 and are not reused, so removing an id twice can't hit a later listener.
    int id = s.nextListener++;
    s.listeners[id] = std::move(listener);
    return id;
}

void Localization::RemoveSelectionListener(int id) { S().listeners.erase(id); }

}  // namespace platform
