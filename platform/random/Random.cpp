#include "platform/random/Random.h"

#include <algorithm>
#include <random>

#include "platform/random/RandomMapping.h"

namespace platform {
namespace {
// Unseeded runs of the game differ from launch to launch, as players expect.
std::mt19937& Shared() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { Shared().seed(seed); }

int Random::Range(int min, int maxExclusive) { return random_detail::IntInRange(Shared(), min, maxExclusive); }

float Random::Range(float min, float maxInclusive) {
    const double t = random_detail::UnitInclusive(Shared());
    const double v = static_cast<double>(min) + (static_cast<double>(maxInclusive) - min) * t;
    // The float rounding of v may step just past an end; keep it inside.
    return std::clamp(static_cast<float>(v), std::min(min, maxInclusive), std::max(min, maxInclusive));
}

float Random::Value() { return random_detail::UnitInclusive(Shared()); }

}  // namespace platform
