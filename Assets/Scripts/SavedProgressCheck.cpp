/*
 * Checks saved settings against the formats and ranges the game expects and returns one readable
 * message per problem. The entries are first indexed by key, then a table of list rules and a
 * table of number rules are run over them. A key that was never saved is no problem. Nothing in
 * the store is changed.
 */
#include "Scripts/SavedProgressCheck.h"

#include <climits>
#include <map>

#include "Scripts/Cars.h"
#include "platform/store/FlagList.h"
#include "platform/store/SettingsStore.h"

namespace game {

using platform::SettingsStore;

std::vector<std::string> SavedProgressProblems(const SettingsStore& store, int truckCount) {
    std::map<std::string, SettingsStore::Entry> saved;
    for (auto& e : store.All()) saved[e.key] = e;
    std::vector<std::string> problems;
    // Call this only for a key known to be in saved: the [] lookup would otherwise add an empty
    // entry.
    auto say = [&](const std::string& key, const std::string& what) {
        problems.push_back("\"" + key + "\" " + what + " (saved: " + saved[key].type + " \"" + saved[key].value + "\")");
    };
    // Gives null both for a missing key and for a wrong type, but only the wrong type is reported.
    // The pointer stays valid because the map gets no new keys after this.
    auto typed = [&](const std::string& key, const char* type) -> const SettingsStore::Entry* {
        auto it = saved.find(key);
        if (it == saved.end()) return nullptr;
        if (it->second.type != type) {
            say(key, std::string("is not saved as ") + type);
            return nullptr;
        }
        return &it->second;
    };

    // Lists: entry count, and every entry a whole number where the format says so.
    struct ListRule {
        const char* key;
        int entries;
        bool nonNegative;
    };
    for (const ListRule& r : {ListRule{"CarString", truckCount, false}, ListRule{"WheelString", 64, false},
                              ListRule{"AntenaString", 64, false}, ListRule{"LevelString", 72, false},
                              ListRule{"RaceStats", 4, true}, ListRule{"QuestType", 9, false}}) {
        const auto* e = typed(r.key, "text");
        if (!e) continue;
        const auto entries = platform::SplitList(e->value);
        if (static_cast<int>(entries.size()) != r.entries) {
            say(r.key, "has " + std::to_string(entries.size()) + " entries, not " + std::to_string(r.entries));
            continue;
        }
        // Only these two lists have their entries checked as numbers; for the others the entry
        // count is the whole test. QuestType may hold negative values, since -1 marks a slot
        // without a quest.
        const bool numbers = r.nonNegative || std::string(r.key) == "QuestType";
        for (size_t i = 0; numbers && i < entries.size(); ++i) {
            auto v = platform::ParseListEntry(entries[i]);
            if (!v || (r.nonNegative && *v < 0)) {
                say(r.key, "entry " + std::to_string(i) + " is not a " +
                               (r.nonNegative ? "count" : "whole number"));
                // Stops at the first bad entry, so "5,-1,x,2" in RaceStats yields one message,
                // about entry 1.
                break;
            }
        }
    }

    // Balances and ids: [lo, hi] inclusive.
    struct IntRule {
        const char* key;
        int lo, hi;
    };
    // Truck numbers start at 0, so with 12 trucks the highest valid TruckID is 11. EventCar also
    // accepts -1.
    const int lastTruck = truckCount - 1;
    for (const IntRule& r : {IntRule{"Stars", 0, INT_MAX}, IntRule{"Coins", 0, INT_MAX}, IntRule{"MazeBalls", 0, INT_MAX},
                             IntRule{"TruckID", 0, lastTruck}, IntRule{"WheelID", 0, 63}, IntRule{"AntenaID", 0, 63},
                             IntRule{"LevelID", 0, 53}, IntRule{"EventCar", -1, lastTruck}}) {
        const auto* e = typed(r.key, "int");
        if (!e) continue;
        auto v = platform::ParseListEntry(e->value);
        // Text that cannot be read as a number gets the same message as a number out of range.
        if (!v || *v < r.lo || *v > r.hi)
            say(r.key, "is outside " + std::to_string(r.lo) + " … " + std::to_string(r.hi));
    }
    return problems;
}

// Takes the truck count from the game's own list; the other overload lets a caller supply the
// count without touching Cars.
std::vector<std::string> SavedProgressProblems(const SettingsStore& store) {
    return SavedProgressProblems(store, Cars::Get().Count());
}

}  // namespace game
