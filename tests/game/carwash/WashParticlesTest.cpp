// The water's splashes and the soap's bubbles: thrown on the car wash's canvas only while the tool
// works, the same from the same seed, and gone with the scene.
#include <algorithm>
#include <vector>

#include "WashFixture.h"
#include "platform/render/ParticleSystem.h"

using namespace washtest;

namespace {

class WashParticles : public WashTest {
protected:
    ParticleSystem& Of(int tool) {
        switch (tool) {
            case 1:
                return *M().carWashTool1->workParticles;
            case 2:
                return *M().carWashTool2->workParticles;
            default:
                return *M().carWashTool3->workParticles;
        }
    }
    // Farthest a live particle is from where the tool works, in canvas units.
    float Spread(int tool) {
        const ParticleSystem& ps = Of(tool);
        float far = 0;
        for (const Particle& p : ps.particles())
            far = std::max(far, Vec2::Distance(ps.WorldPosition(p), WorkPoint()) /
                                    platform::testing::CanvasToScreenScale());
        return far;
    }
};

TEST_F(WashParticles, SplashesAndBubblesOnlyWhileTheToolWorks) {
    Open();
    WashUpTo(1);
    for (int tool : {1, 2, 3}) {
        SCOPED_TRACE("tool " + std::to_string(tool));
        ASSERT_TRUE(ToolReady(tool));
        ParticleSystem& ps = Of(tool);
        EXPECT_FALSE(ps.drawnInWorld) << "drawn by the car wash's canvas";
        EXPECT_EQ(ps.particleCount(), 0) << "nothing before a finger is down";
        Line("press Tool");
        Over(TargetsOf(tool)[0]);
        Line("wait 0.4");
        EXPECT_TRUE(ps.isEmitting());
        EXPECT_GT(ps.particleCount(), 3);
        EXPECT_LT(Spread(tool), 450) << "around where the tool works";
        Line("release Tool");
        game->RunFrames(2);
        EXPECT_FALSE(ps.isEmitting()) << "the lift stops them";
        Line("wait 2");
        EXPECT_EQ(ps.particleCount(), 0) << "and the last ones have gone";
        Wash(tool);
    }
}

TEST_F(WashParticles, TheSeedDecidesEverySplash) {
    // Half a second of spray on the first stain, from the scene's own seed or another one.
    auto run = [&](uint32_t seed) {
        TearDown();  // a fresh game each time
        SetUp();
        Open();
        WashUpTo(1);
        if (seed) Of(1).randomSeed = seed;
        Line("press Tool");
        Over("Stain0");
        Line("wait 0.5");
        std::vector<Vec2> at;
        for (const Particle& p : Of(1).particles()) at.push_back(p.position);
        return at;
    };
    const auto a = run(0), b = run(0), c = run(7);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(WashParticles, NothingLivesOnAfterTheWashIsLeft) {
    Open();
    WashUpTo(1);
    Line("press Tool");
    Over("Stain0");
    Line("wait 0.3");
    ASSERT_GT(Of(1).particleCount(), 0);
    Line("tap Back");
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "Mini"; }, 2));
    EXPECT_TRUE(ParticleSystem::All().empty());
}

}  // namespace
