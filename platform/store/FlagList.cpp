/*
 * Treats a comma list as entries addressed by position. Changing or reading one entry splits the
 * whole text first, while the number parser works on a bare view of a single field. No state is
 * kept between calls, and commas are not escaped.
 */
#include "platform/store/FlagList.h"

#include <algorithm>
#include <climits>

namespace platform {

std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> entries;
    size_t start = 0;
    for (;;) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) {
            // A comma at the very end leaves start equal to the size, which is still a valid
            // position, so "1," gives "1" and "".
            entries.emplace_back(list, start);
            return entries;
        }
        entries.emplace_back(list, start, comma - start);
        start = comma + 1;
    }
}

std::string JoinList(const std::vector<std::string>& entries) {
    std::string out;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) out += ',';
        out += entries[i];
    }
    return out;
}

std::string SetListEntry(const std::string& list, size_t index, const std::string& value) {
    std::vector<std::string> entries = SplitList(list);
    if (index >= entries.size()) return list;
    // value must hold no comma: "1,0" put at index 1 of "5,6" gives "5,1,0", which splits into
    // three entries.
    entries[index] = value;
    return JoinList(entries);
}

std::optional<int> ParseListEntry(std::string_view e) {
    auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!e.empty() && space(e.front())) e.remove_prefix(1);
    while (!e.empty() && space(e.back())) e.remove_suffix(1);
    bool negative = false;
    if (!e.empty() && (e.front() == '+' || e.front() == '-')) {
        negative = e.front() == '-';
        e.remove_prefix(1);
    }
    if (e.empty()) return std::nullopt;
    long long v = 0;
    for (char c : e) {
        if (c < '0' || c > '9') return std::nullopt;
        // v stops growing at 21474836479 at most, yet later characters are still checked, so
        // "99999999999x" is no number.
        if (v <= INT_MAX) v = v * 10 + (c - '0');  // past the range it only has to stay past it
    }
    if (negative) v = -v;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

int ListEntryInt(const std::string& list, size_t index) {
    std::vector<std::string> entries = SplitList(list);
    if (index >= entries.size()) return 0;
    return ParseListEntry(entries[index]).value_or(0);
}

std::string RepeatList(const std::string& first, size_t count, const std::string& rest) {
    std::string out = first;
    // One comma per repeat: "1", 63 and "0" need 1 + 63 * 2 = 127 characters.
    out.reserve(first.size() + count * (rest.size() + 1));
    for (size_t i = 0; i < count; ++i) {
        out += ',';
        out += rest;
    }
    return out;
}

}  // namespace platform
