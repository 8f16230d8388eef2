/*
 * Feeds this object's own engine to the shared mapping functions, so equal seeds and equal calls
 * give equal results.
 */
#include "platform/random/RandomGenerator.h"

#include "platform/random/RandomMapping.h"

namespace platform {

RandomGenerator::RandomGenerator(std::uint32_t seed) : gen_(seed) {}

int RandomGenerator::Next(int minInclusive, int maxExclusive) {
    return random_detail::IntInRange(gen_, minInclusive, maxExclusive);
}

double RandomGenerator::NextDouble() { return random_detail::UnitExclusive(gen_); }

}  // namespace platform
