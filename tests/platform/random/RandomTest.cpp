/*
 * Tests the shared static generator and separately built generator objects: integer ranges leave
 * out their upper bound, float ranges may touch both ends, and a seed fixes the whole sequence.
 * Random keeps one state for all its callers, so each test that draws from it calls InitState
 * first; without that, results would depend on which tests ran earlier. RandomGenerator objects
 * take their seed when built and must neither disturb the shared state nor each other.
 */
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <vector>

#include "platform/random/RandomGenerator.h"

using platform::Random;
using platform::RandomGenerator;

namespace {

TEST(Random, IntRangeExcludesTheUpperBoundAndReachesEveryValue) {
    Random::InitState(1);
    struct Case {
        int min, max;
    };
    // The width is max - min, so {-150, 151} has 301 values and {5, 6} can only give 5. With 20000
    // draws even the widest case expects about 66 hits per value, so a value never seen points to
    // the mapping, not to luck.
    const Case cases[] = {{0, 27}, {-150, 151}, {0, 2}, {5, 6}, {-3, 0}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << c.min << " … " << c.max;
    }
}

TEST(Random, EmptyIntRangeGivesMin) {
    Random::InitState(1);
    EXPECT_EQ(Random::Range(3, 3), 3);
    // A reversed integer range counts as empty and gives min. Float ranges differ: they accept
    // reversed ends and draw between them.
    EXPECT_EQ(Random::Range(3, -10), 3);
    RandomGenerator g(1);
    EXPECT_EQ(g.Next(7, 7), 7);
    EXPECT_EQ(g.Next(7, 0), 7);
    EXPECT_EQ(g.Next(0), 0);
}

TEST(Random, FullIntRangeStaysInsideWithoutOverflow) {
    Random::InitState(9);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width here is 4294967295, which doesn't fit in an int, so the mapping has to work it
        // out in an unsigned or wider type.
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Random::InitState(2);
    struct Case {
        float min, max;
    };
    const Case cases[] = {{-150.0f, 150.0f}, {0.0f, 1.0f}, {0.9f, 1.1f}, {2.5f, 2.5f}, {1.0f, -1.0f}};
    for (const Case& c : cases) {
        float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        // Starting from the opposite ends lets the first draw set both.
        float seenLo = hi, seenHi = lo;
        for (int i = 0; i < 20000; ++i) {
            float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenLo = std::min(seenLo, v);
            seenHi = std::max(seenHi, v);
        }
        // Spread over the whole range, not stuck at one end.
        EXPECT_LE(seenLo - lo, (hi - lo) * 0.01f);
        // For -150 to 150 some draw must reach 147 or more. When both ends are 2.5 the check
        // becomes 0 >= 0 and still holds.
        EXPECT_GE(seenHi - lo, (hi - lo) * 0.99f);
    }
}

TEST(Random, ValueIsWithinZeroAndOne) {
    Random::InitState(3);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.02);
}

TEST(Random, SameSeedGivesTheSameSequence) {
    auto draw = [](std::uint32_t seed) {
        Random::InitState(seed);
        std::vector<double> v;
        for (int i = 0; i < 200; ++i) {
            v.push_back(Random::Range(0, 27));
            v.push_back(Random::Range(-150.0f, 150.0f));
            v.push_back(Random::Value());
        }
        return v;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

// The mapping is our own, so a seed gives these exact values on every standard library; a
// change here breaks recorded replays.
TEST(Random, SequenceIsPinnedForASeed) {
    Random::InitState(5489);  // mt19937's own default seed; its first output is 3499211612
    // 612 is the remainder of 3499211612 divided by 1000.
    EXPECT_EQ(Random::Range(0, 1000), 612);
    Random::InitState(5489);
    // Dividing by the largest 32-bit value is what lets Value reach exactly 1.
    EXPECT_FLOAT_EQ(Random::Value(), static_cast<float>(3499211612.0 / 4294967295.0));
    RandomGenerator g(5489);
    // The width is again 1000, so the same remainder gives -500 + 612 = 112.
    EXPECT_EQ(g.Next(-500, 500), 112);
}

TEST(RandomGenerator, IsApartFromTheSharedGenerator) {
    Random::InitState(7);
    std::vector<int> plain;
    for (int i = 0; i < 50; ++i) plain.push_back(Random::Range(0, 100));

    Random::InitState(7);
    std::vector<int> interleaved;
    RandomGenerator g(123);
    for (int i = 0; i < 50; ++i) {
        // The result is thrown away on purpose: if g shared state with Random, this draw would
        // shift the sequence below.
        g.Next(0, 100);
        interleaved.push_back(Random::Range(0, 100));
    }
    EXPECT_EQ(plain, interleaved);
}

TEST(RandomGenerator, BoundsAndRepeatability) {
    RandomGenerator a(99), b(99);
    std::map<int, int> counts;
    for (int i = 0; i < 13000; ++i) {
        int v = a.Next(0, 13);
        ASSERT_EQ(v, b.Next(0, 13));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 13);
        ++counts[v];
        double d = a.NextDouble();
        ASSERT_EQ(d, b.NextDouble());
        ASSERT_GE(d, 0.0);
        // Unlike Random::Value, NextDouble never returns 1.
        ASSERT_LT(d, 1.0);
    }
    ASSERT_EQ(counts.size(), 13u);
    // Roughly uniform: each of 13 values near 1000 (a broken mapping piles up at one end).
    for (const auto& [v, n] : counts) EXPECT_NEAR(n, 1000, 150) << v;
}

}  // namespace
