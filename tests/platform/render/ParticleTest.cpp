// Particles: bursts, continuous emission, lifetimes, and the same run from the same seed.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/time/Time.h"

using namespace platform;

class Particles : public RenderFixture {
protected:
    ParticleSystem* ps = nullptr;
    // Loads a new scene with one particle system and points ps at it, so a pointer kept from an
    // earlier Make must not be used. The setup runs before any Play, and it can override
    // playOnAwake.
    void Make(std::function<void(ParticleSystem&)> setup) {
        Load([&](Scene& s) {
            ps = &s.CreateObject("Smoke").AddComponent<ParticleSystem>();
            ps->playOnAwake = false;
            setup(*ps);
        });
    }
};

TEST_F(Particles, SameSeedGivesTheSameRun) {
    auto run = [&](uint32_t seed) {
        Make([seed](ParticleSystem& p) {
            p.randomSeed = seed;
            p.startSpeed = {2, 8};
            p.startLifetime = {0.5f, 1.5f};
            p.spread = 60;
            p.gravityModifier = 1;
            p.rateOverTime = 40;
        });
        ps->Play();
        for (int i = 0; i < 45; ++i) Frame();
        // The lambda returns by value, so each list outlives the scene that the next run replaces.
        return ps->particles();
    };
    auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].lifetime, b[i].lifetime);
    }
    bool differs = a.size() != c.size();
    // The positions are compared only when the sizes are equal, which keeps the index valid for
    // both lists.
    for (size_t i = 0; !differs && i < a.size(); ++i) differs = !(a[i].position == c[i].position);
    EXPECT_TRUE(differs) << "another seed, another run";
}

TEST_F(Particles, WithoutASeedTheSharedRandomDecides) {
    auto run = [&] {
        // randomSeed is left unset, so the particles draw from the shared generator. Seeding it
        // before each run is what makes the two runs equal.
        Random::InitState(42);
        Make([](ParticleSystem& p) { p.startSpeed = {1, 9}; });
        // Emitting zero adds nothing: the 5 particles checked below all come from Emit(5).
        ps->Emit(0);
        ps->Play();
        ps->Emit(5);
        return ps->particles();
    };
    auto a = run(), b = run();
    ASSERT_EQ(a.size(), 5u);
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].velocity, b[i].velocity);
}

TEST_F(Particles, EmissionCountsAndLifetimes) {
    // The expected counts follow from the fields. Rate 20 for 0.5 seconds gives 10. Rate 100 with
    // lives of 0.1 seconds keeps about 10 alive at a time. A looping burst of 4 fires at 0, 1 and
    // 2 seconds within 2.5, and lives of 10 seconds keep all 12.
    struct Case {
        const char* name;
        float rate;
        std::vector<ParticleBurst> bursts;
        float lifetime;
        bool loop;
        float seconds;
        int expected;
    } cases[] = {
        {"rate alone over half a second", 20, {}, 5, true, 0.5f, 10},
        {"one burst", 0, {{0, 30, 1, 0}}, 5, false, 0.2f, 30},
        {"burst of three cycles", 0, {{0.1f, 10, 3, 0.1f}}, 5, false, 0.5f, 30},
        {"burst not yet due", 0, {{0.5f, 10, 1, 0}}, 5, false, 0.3f, 0},
        {"short lives die", 100, {}, 0.1f, true, 1.0f, 10},
        {"a once-through system ends", 50, {}, 0.2f, false, 2.0f, 0},
        {"looping bursts repeat", 0, {{0, 4, 1, 0}}, 10, true, 2.5f, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make([&](ParticleSystem& p) {
            p.randomSeed = 3;
            p.rateOverTime = c.rate;
            p.bursts = c.bursts;
            p.startLifetime = c.lifetime;
            p.loop = c.loop;
            // One second for every case, so looping systems start over each second and the others
            // stop emitting after it.
            p.duration = 1;
        });
        ps->Play();
        // Adding 0.5 rounds to the nearest step; plain truncation could lose one when the division
        // lands just below a whole number.
        int steps = static_cast<int>(c.seconds / 0.01f + 0.5f);
        for (int i = 0; i < steps; ++i) ps->Simulate(0.01f);
        // One particle either way is allowed, because rounding in the summed steps can move an
        // emission or a death across the last step.
        EXPECT_NEAR(ps->particleCount(), c.expected, 1);
        for (const Particle& p : ps->particles()) EXPECT_LT(p.age, p.lifetime);
    }
}

TEST_F(Particles, StopEndsEmissionAndLetsTheRestFinish) {
    Make([](ParticleSystem& p) {
        p.randomSeed = 1;
        p.rateOverTime = 100;
        p.startLifetime = 0.5f;
    });
    ps->Play();
    for (int i = 0; i < 30; ++i) ps->Simulate(0.01f);
    int live = ps->particleCount();
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    ps->Simulate(0.01f);
    EXPECT_LE(ps->particleCount(), live);
    EXPECT_GT(ps->particleCount(), 0);
    // 0.6 seconds is longer than the 0.5 second lifetime, so even the youngest particle has died
    // by the end.
    for (int i = 0; i < 60; ++i) ps->Simulate(0.01f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    ps->Emit(3);
    // With true, the live particles are removed at once instead of finishing their lives.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, GravityColourAndSizeOverLife) {
    Make([](ParticleSystem& p) {
        p.randomSeed = 1;
        p.rateOverTime = 0;
        // Without a starting speed, all movement comes from gravity.
        p.startSpeed = 0;
        p.gravityModifier = 1;
        p.startLifetime = 2;
        p.startSize = 1;
        p.sizeOverLifeEnd = 3;
        p.colorOverLifeEnd = Color{1, 1, 1, 0};
    });
    ps->Play();
    ps->Emit(1);
    // One second is half of the 2 second life, so size is halfway from 1 to 3 and alpha halfway
    // from 1 to 0.
    for (int i = 0; i < 100; ++i) ps->Simulate(0.01f);
    const Particle& p = ps->particles().at(0);
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3);
    // Moving in steps of 0.01 can miss the exact fall of 4.905 by about 0.049, hence the wider
    // tolerance.
    EXPECT_NEAR(p.position.y, -0.5f * 9.81f, 0.06f);
    EXPECT_NEAR(ps->SizeOf(p), 2, 1e-3);
    EXPECT_NEAR(ps->ColorOf(p).a, 0.5f, 1e-3);
}

TEST_F(Particles, PausedGameFreezesParticles) {
    Make([](ParticleSystem& p) {
        p.randomSeed = 1;
        p.rateOverTime = 60;
    });
    ps->Play();
    for (int i = 0; i < 10; ++i) Frame();
    int n = ps->particleCount();
    Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) Frame();
    // The time scale is static, so it is put back before the check.
    Time::SetTimeScale(1);
    EXPECT_EQ(ps->particleCount(), n);
}
