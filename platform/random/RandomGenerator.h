#pragma once

#include <cstdint>
#include <random>

namespace platform {

// A generator of its own, apart from the shared one, for a screen that shuffles with its own
// sequence (the memory eggs deck) without disturbing the shared draws.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed);

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    // Uniform in [0, maxExclusive).
    int Next(int maxExclusive) { return Next(0, maxExclusive); }
    // Uniform in [0, 1).
    double NextDouble();

private:
    std::mt19937 gen_;
};

}  // namespace platform
