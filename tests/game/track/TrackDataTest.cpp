// The 27 track files: shapes a child holding only gas can drive, and what lies along them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "Scripts/LevelData.h"
#include "Scripts/LevelLibrary.h"
#include "platform/core/Log.h"

using game::LevelData;
using game::LevelTrack;

namespace {

int CountType(const LevelData& l, const std::string& type) {
    int n = 0;
    for (auto& p : l.props) n += p.type == type;
    return n;
}

// Height gained by climbing, summed over the track: a measure of how hilly it is.
float TotalClimb(const LevelData& l) {
    float up = 0;
    // Only rises are added: heights 0, 2, 1, 4 give 2 + 0 + 3 = 5. Points at x -29 or less, or 959
    // or more, are left out, so an end wall standing there adds nothing.
    for (size_t i = 1; i < l.ground.size(); ++i)
        if (l.ground[i].x > -29 && l.ground[i].x < 959) up += std::max(0.f, l.ground[i].y - l.ground[i - 1].y);
    return up;
}

}  // namespace

TEST(TrackData, EveryFileReadsWithoutFallingBack) {
    platform::Log::Clear();
    ASSERT_EQ(game::LevelTemplateCount(), 27);
    for (int i = 0; i < 27; ++i) EXPECT_GT(LevelTrack(i).props.size(), 5u) << "track " << i;
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

TEST(TrackData, GroundRunsFromStartWallToEndWallWithGentleSlopes) {
    for (int i = 0; i < 27; ++i) {
        const LevelData& l = LevelTrack(i);
        SCOPED_TRACE("track " + std::to_string(i + 1));
        // The checks below read the second and the second-to-last point, so a shorter list has to
        // end the test here.
        ASSERT_GE(l.ground.size(), 4u);
        // A wall behind the start, the start near x = 0 and a wall after a run-out past 900.
        EXPECT_LE(l.ground.front().x, -10);
        EXPECT_GT(l.ground.front().y, l.ground[1].y + 10);
        EXPECT_NEAR(l.start.x, 0, 8);
        EXPECT_FLOAT_EQ(l.finish.x, 900);
        EXPECT_GE(l.ground.back().x, 940);
        EXPECT_GT(l.ground.back().y, l.ground[l.ground.size() - 2].y + 10);
        // Flat around the start and the finish.
        EXPECT_NEAR(l.GroundY(-10), l.GroundY(20), 0.01);
        EXPECT_NEAR(l.GroundY(880), l.GroundY(930), 0.01);
        // Leaves out the first and last segments, which are the walls: with 6 points k runs 1, 2,
        // 3. Adding 2 to k, rather than subtracting from the unsigned size, keeps the bound from
        // wrapping.
        for (size_t k = 1; k + 2 < l.ground.size(); ++k) {
            platform::Vec2 a = l.ground[k], b = l.ground[k + 1];
            ASSERT_GE(b.x, a.x);
            // Points less than 0.05 apart in x form a step, judged by its height instead of its
            // angle. Two points at the same spot fail too, as b.y must be strictly lower.
            if (b.x - a.x < 0.05f) {
                EXPECT_LT(b.y, a.y) << "an up-step at x " << a.x;  // only drops, never a wall to climb
                EXPECT_LT(a.y - b.y, 3.5f) << "a drop too deep at x " << a.x;
                continue;
            }
            // The angle is signed, so downhill is negative and passes at any steepness. A rise of
            // 3 over 10 gives 16.7 degrees and passes; 4 over 10 gives 21.8 and fails.
            float deg = std::atan2(b.y - a.y, b.x - a.x) * 180 / 3.14159265f;
            EXPECT_LE(deg, 20.05f) << "too steep at x " << a.x;
        }
        // Long climbs stay gentler: over any 12 m the ground rises less than 15 degrees' worth.
        for (float x = -20; x < 930; x += 1)
            EXPECT_LE(l.GroundY(x + 12) - l.GroundY(x), 12 * std::tan(15.5f * 3.14159265f / 180)) << "x " << x;
    }
}

TEST(TrackData, StarsAndPropsAlongEveryTrack) {
    for (int i = 0; i < 27; ++i) {
        const LevelData& l = LevelTrack(i);
        SCOPED_TRACE("track " + std::to_string(i + 1));
        EXPECT_GE(l.stars.size(), 30u);
        EXPECT_LE(l.stars.size(), 60u);
        for (auto s : l.stars) {
            EXPECT_GT(s.x, 0);
            EXPECT_LT(s.x, 900);
            EXPECT_GT(s.y, l.GroundY(s.x) + 0.5f);  // above the ground, never buried
        }
        EXPECT_EQ(CountType(l, "MazeBallCollect"), 1);
        for (const char* type : {"Crate", "Cracker", "CrushCar", "Destructables", "SpringIt", "WaterSplash", "ufo",
                                 "BallonGame"})
            EXPECT_GE(CountType(l, type), 1) << type;
        for (auto& p : l.props) {
            EXPECT_GT(p.at.x, 30) << p.type;
            EXPECT_LT(p.at.x, 880) << p.type;
        }
    }
}

TEST(TrackData, SnowTracksHaveSnowmenAndOthersOnlyByChance) {
    for (int i = 0; i < 27; ++i) {
        const LevelData& l = LevelTrack(i);
        int snowmen = 0;
        for (auto& p : l.props) snowmen += p.type == "Destructables" && p.kind == 6;
        // Indices 1, 10 and 19, so tracks 2, 11 and 20. Elsewhere even one placed kind 6 fails;
        // kind 0, whose look is picked at random, isn't counted.
        if (i % 9 == 1)
            EXPECT_GE(snowmen, 1) << "snow track " << i + 1;
        else
            EXPECT_EQ(snowmen, 0) << "track " << i + 1;
    }
}

TEST(TrackData, DifficultyRisesFromFirstToLastThird) {
    // Adds f over nine tracks, so sum(9, f) covers indices 9 to 17. Comparing totals leaves a
    // single track free to be easier than the one before it.
    auto sum = [](int from, auto f) {
        float s = 0;
        for (int i = from; i < from + 9; ++i) s += f(LevelTrack(i));
        return s;
    };
    auto props = [](const LevelData& l) { return static_cast<float>(l.props.size()); };
    auto jumps = [](const LevelData& l) {
        int drops = 0;
        // Uses the same 0.05 limit as the ground test, which already requires such narrow steps to
        // go down, so direction isn't checked again.
        for (size_t k = 1; k + 2 < l.ground.size(); ++k) drops += l.ground[k + 1].x - l.ground[k].x < 0.05f;
        return static_cast<float>(drops + CountType(l, "BeamRot") + CountType(l, "ShippingContainer"));
    };
    EXPECT_LT(sum(0, props), sum(9, props));
    EXPECT_LT(sum(9, props), sum(18, props));
    EXPECT_LT(sum(0, TotalClimb), sum(18, TotalClimb));
    EXPECT_LT(sum(0, jumps), sum(18, jumps));
}

TEST(TrackData, BrokenFilesAreRefused) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"not json", "{"},
        {"no ground", R"({"stars":[]})"},
        {"one point", R"({"ground":[[0,0]]})"},
        {"going back", R"({"ground":[[0,0],[10,0],[5,0]]})"},
        {"not a point", R"({"ground":[[0,0],["a",1]]})"},
    };
    for (const Case& c : cases) EXPECT_FALSE(game::ParseLevel(c.text)) << c.name;
    auto ok = game::ParseLevel(R"({"ground":[[0,0],[10,1]],"props":[{"type":"Crate"},{"type":"Crate","x":3,"y":0}],
                                  "stars":[[1,2],[1]]})");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->props.size(), 1u);  // the entry without a place is skipped
    // A star with one coordinate is dropped alone, whereas a bad ground point refuses the whole
    // file.
    EXPECT_EQ(ok->stars.size(), 1u);
    // Halfway between (0,0) and (10,1): 0 + 1 * 5 / 10 = 0.5, so height is interpolated along the
    // segment.
    EXPECT_FLOAT_EQ(ok->GroundY(5), 0.5f);
}
