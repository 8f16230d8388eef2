#include "platform/store/FlagList.h"

#include <charconv>

namespace platform {

std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> entries;
    size_t start = 0;
    for (;;) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) {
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
    entries[index] = value;
    return JoinList(entries);
}

int ListEntryInt(const std::string& list, size_t index) {
    std::vector<std::string> entries = SplitList(list);
    if (index >= entries.size()) return 0;
    const std::string& e = entries[index];
    int value = 0;
    auto [end, ec] = std::from_chars(e.data(), e.data() + e.size(), value);
    if (ec != std::errc() || end != e.data() + e.size()) return 0;
    return value;
}

std::string RepeatList(const std::string& first, size_t count, const std::string& rest) {
    std::string out = first;
    out.reserve(first.size() + count * (rest.size() + 1));
    for (size_t i = 0; i < count; ++i) {
        out += ',';
        out += rest;
    }
    return out;
}

}  // namespace platform
