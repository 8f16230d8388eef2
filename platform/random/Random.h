#pragma once

#include <cstdint>

namespace platform {

// The game's one shared generator, as a general engine's static Random. Seed it once
// (--seed, or a test) and every draw after follows from the seed.
class Random {
public:
    static void InitState(std::uint32_t seed);

    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // Uniform between min and maxInclusive, both ends included.
    static float Range(float min, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    static float Value();
};

}  // namespace platform
