#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Comma lists as the saved progress keeps them ("1,0,0", "7,3,2,1"): no spaces, no trailing
// comma. Writers change one entry and join the whole list again, never adding or dropping one.
namespace platform {

// Splits at every ","; an empty field stays an empty entry, so "" is one empty entry.
std::vector<std::string> SplitList(const std::string& list);

// Joins with "," between entries and none after the last.
std::string JoinList(const std::vector<std::string>& entries);

// Replaces entry index and keeps the entry count; an index past the end leaves the list as it is.
std::string SetListEntry(const std::string& list, size_t index, const std::string& value);

// The one reader of a list entry as a number, for every screen: decimal digits with an optional
// sign, spaces around them allowed (" 7" and "+8" are 7 and 8); values past the int range stay at
// its edge. Anything else (empty, "x", "7a") is no number.
std::optional<int> ParseListEntry(std::string_view entry);

// Entry index as a decimal int; a missing, empty or non-numeric entry reads as 0.
int ListEntryInt(const std::string& list, size_t index);

// first, then count more entries of rest: RepeatList("1", 63, "0") is "1,0,...,0" with 64 entries.
std::string RepeatList(const std::string& first, size_t count, const std::string& rest);

}  // namespace platform
