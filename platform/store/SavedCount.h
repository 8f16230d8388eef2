#pragma once
// Every count the game keeps in the saved progress (stars, coins, cups, maze balls, race
// statistics, quest progress, event wins) grows and shrinks through SaturatingAdd: saved data is
// untrusted, and a balance at the edge of the int range stays at that edge instead of wrapping
// round (2147483647 stars and a race's 40 more stay 2147483647, never turn negative).
#include <climits>

namespace platform {

constexpr int SaturatingAdd(int count, int add) noexcept {
    const long long sum = static_cast<long long>(count) + add;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

}  // namespace platform
