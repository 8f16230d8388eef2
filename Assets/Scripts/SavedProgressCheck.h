#pragma once
// Is the saved progress sound? Every list as long as its format says, the balances never below
// zero, every id inside its catalogue, the quest record nine whole numbers. The monkey asks after
// each of its steps, and any test can ask after its own.
#include <string>
#include <vector>

namespace platform {
class SettingsStore;
}

namespace game {

// One line per problem found ("Stars is -3"); empty when the store is sound. Keys not saved yet are
// fine: their readers' defaults are sound. `truckCount` is the truck catalogue's size.
std::vector<std::string> SavedProgressProblems(const platform::SettingsStore& store, int truckCount);
// The same against the game's own truck catalogue.
std::vector<std::string> SavedProgressProblems(const platform::SettingsStore& store);

}  // namespace game
