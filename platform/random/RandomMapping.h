#pragma once

#include <cstdint>
#include <random>

// Maps raw mt19937 output onto ranges. Written out here rather than taken from the standard
// distributions, whose algorithms differ between standard libraries: a seed has to give the same
// race on every build.
namespace platform::random_detail {

// Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
int IntInRange(std::mt19937& gen, int minInclusive, int maxExclusive);

// Uniform in [0, 1], both ends included.
float UnitInclusive(std::mt19937& gen);

// Uniform in [0, 1) with 53 random bits.
double UnitExclusive(std::mt19937& gen);

}  // namespace platform::random_detail
