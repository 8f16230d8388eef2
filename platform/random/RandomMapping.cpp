/*
 * Turns 32-bit engine output into ints, floats and doubles by plain arithmetic.
 */
#include "platform/random/RandomMapping.h"

namespace platform::random_detail {

int IntInRange(std::mt19937& gen, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // 64 bits, since the distance between two ints can exceed an int.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Reject the low values that would make some results one draw more likely than others.
    const std::uint32_t threshold = (0u - span) % span;
    // A span of 10 gives threshold 6: 0 to 5 are redrawn and the count of values left divides by
    // 10.
    std::uint32_t r;
    do {
        r = static_cast<std::uint32_t>(gen());
    } while (r < threshold);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + r % span);
}

float UnitInclusive(std::mt19937& gen) {
    return static_cast<float>(static_cast<double>(gen()) / 4294967295.0);
}

double UnitExclusive(std::mt19937& gen) {
    const std::uint64_t hi = static_cast<std::uint32_t>(gen()) >> 5;  // 27 bits
    const std::uint64_t lo = static_cast<std::uint32_t>(gen()) >> 6;  // 26 bits
    // Shifts hi past lo's 26 bits, then divides by 2^53.
    return static_cast<double>(hi * 67108864u + lo) / 9007199254740992.0;
}

}  // namespace platform::random_detail
