/*
 * Text is split once, lookups and unlocks work on the entries in memory, and Join makes the text
 * again; storing it is left to the caller.
 */
#include "Scripts/OwnedFlags.h"

#include <algorithm>

#include "platform/store/FlagList.h"
#include "platform/store/PlayerPrefs.h"

namespace game {

// Padding only ever lengthens: "1,0" with count 4 becomes 1,0,0,0, while a longer list keeps its
// extra entries.
OwnedFlags::OwnedFlags(const std::string& text, int count) : entries_(platform::SplitList(text)) {
    if (count > size()) entries_.resize(static_cast<size_t>(count), "0");
}

OwnedFlags OwnedFlags::Read(const std::string& key, const std::string& fallback, int count) {
    return OwnedFlags(platform::PlayerPrefs::GetString(key, fallback), count);
}

std::string OwnedFlags::Fresh(int count, int owned) {
    // A negative count must become 0 before the cast, or it would turn into a huge size.
    std::vector<std::string> entries(static_cast<size_t>(std::max(count, 0)), "0");
    for (int i = 0; i < owned && i < count; ++i) entries[static_cast<size_t>(i)] = "1";
    return platform::JoinList(entries);
}

bool OwnedFlags::Owned(int i) const { return i >= 0 && i < size() && entries_[static_cast<size_t>(i)] == "1"; }

bool OwnedFlags::Own(int i) {
    if (i < 0 || i >= size()) return false;
    entries_[static_cast<size_t>(i)] = "1";
    return true;
}

std::string OwnedFlags::Join(int limit) const {
    if (limit < 0 || limit >= size()) return platform::JoinList(entries_);
    return platform::JoinList(std::vector<std::string>(entries_.begin(), entries_.begin() + limit));
}

}  // namespace game
