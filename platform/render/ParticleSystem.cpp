/*
 * Emits, moves and retires particles. Play seeds the generator and resets the clock and burst
 * counters; Update then feeds the frame time to Simulate, which advances the live particles and
 * creates those that have become due through Emit and EmitOne. Stored positions are in the space
 * that Space names, and WorldPosition converts them for drawing. Current size and colour are not
 * stored but worked out from a particle's age when asked for.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/random/Random.h"
#include "platform/random/RandomGenerator.h"
#include "platform/time/Time.h"

namespace platform {
namespace {
std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> all;
    return all;
}
unsigned g_serial = 0;
constexpr float kGravity = 9.81f;
}  // namespace

ParticleSystem::ParticleSystem() : serial_(++g_serial) { Registry().push_back(this); }
ParticleSystem::~ParticleSystem() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
const std::vector<ParticleSystem*>& ParticleSystem::All() { return Registry(); }

RandomGenerator& ParticleSystem::Rng() {
    // Serves an Emit before the first Play: a fixed seed, without a draw from the shared
    // generator.
    if (!rng_) rng_ = std::make_unique<RandomGenerator>(randomSeed ? randomSeed : 1u);
    return *rng_;
}

float ParticleSystem::Draw(MinMax r) {
    // A fixed value takes no number from the generator, so giving it a width shifts the draws
    // after it.
    if (r.min == r.max) return r.min;
    return r.min + (r.max - r.min) * static_cast<float>(Rng().NextDouble());
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Without a seed of its own the system draws one, which advances the game's shared sequence.
    uint32_t seed = randomSeed ? randomSeed : static_cast<uint32_t>(Random::Range(1, INT_MAX));
    rng_ = std::make_unique<RandomGenerator>(seed);
    playing_ = emitting_ = true;
    time_ = 0;
    emitAccumulator_ = 0;
    burstCyclesDone_.assign(bursts.size(), 0);
}

void ParticleSystem::Stop(bool clear) {
    // Live particles stay unless cleared, and Simulate goes on ageing them.
    playing_ = emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    float ang = static_cast<float>(Rng().NextDouble()) * 2 * mathf::kPi;
    // The square root spreads points evenly by area: a draw of 0.25 lands at half the radius,
    // which encloses a quarter of the disc.
    float rad = radius * std::sqrt(static_cast<float>(Rng().NextDouble()));
    Vec2 offset{std::cos(ang) * rad, std::sin(ang) * rad};
    float dirDeg = direction + Draw({-spread, spread});
    float speed = Draw(startSpeed);
    Vec2 vel{std::cos(dirDeg * mathf::kDeg2Rad) * speed, std::sin(dirDeg * mathf::kDeg2Rad) * speed};
    if (simulateInWorld) {
        Vec2 at = transform().position().xy();
        float rotDeg = transform().rotation();
        if (simulationSpace) {
            // Position and angle are restated relative to the simulation space, because
            // WorldPosition applies that space again.
            at = simulationSpace->InverseTransformPoint(at);
            rotDeg -= simulationSpace->rotation();
        }
        float rot = rotDeg * mathf::kDeg2Rad;
        auto turn = [rot](Vec2 v) {
            return Vec2{v.x * std::cos(rot) - v.y * std::sin(rot), v.x * std::sin(rot) + v.y * std::cos(rot)};
        };
        p.position = at + turn(offset);
        p.velocity = turn(vel);
    } else {
        p.position = offset;
        p.velocity = vel;
    }
    p.lifetime = std::max(0.001f, Draw(startLifetime));
    p.startSize = Draw(startSize);
    p.rotation = Draw(startRotation);
    p.angularVelocity = Draw(angularVelocity);
    p.startColor = Color::Lerp(startColor, startColorB, static_cast<float>(Rng().NextDouble()));
    particles_.push_back(p);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Age and move what is alive, then emit: a new particle starts at age 0.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= kGravity * gravityModifier * dt;
        // Stops at zero: drag 5 over 0.3 seconds would otherwise give -0.5 and reverse the motion.
        if (drag > 0) p.velocity *= std::max(0.f, 1.f - drag * dt);
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!emitting_) {
        // Emission has ended; playing_ lasts until the last particle is gone.
        if (playing_ && !loop && particles_.empty() && time_ >= duration) playing_ = false;
        return;
    }
    float remaining = dt;
    while (remaining > 0 && emitting_) {
        float cycleLeft = duration - time_;
        // A looping step stops at the cycle's end: duration 1, time_ 0.9 and dt 0.3 make steps of
        // 0.1 and 0.2, so bursts of both cycles can fire.
        float step = loop ? std::min(remaining, std::max(cycleLeft, 0.f)) : remaining;
        time_ += step;
        remaining -= step;
        emitAccumulator_ += rateOverTime * step;
        // The fraction carries over: at 10 per second and steps of 0.016 seconds, the first
        // particle comes on the seventh.
        int n = static_cast<int>(emitAccumulator_);
        emitAccumulator_ -= static_cast<float>(n);
        Emit(n);
        for (size_t i = 0; i < bursts.size(); ++i) {
            const ParticleBurst& b = bursts[i];
            // Catches up on several burst cycles when one step passes them all.
            while (burstCyclesDone_[i] < b.cycles) {
                float at = b.time + burstCyclesDone_[i] * b.interval;
                if (at > time_ || at > duration) break;
                ++burstCyclesDone_[i];
                Emit(b.count);
            }
        }
        if (time_ >= duration) {
            if (loop) {
                time_ = 0;
                burstCyclesDone_.assign(bursts.size(), 0);
                // With no duration, step stays 0 and remaining would never run out.
                if (duration <= 0) break;
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && !loop && particles_.empty()) playing_ = false;
}

// Null means positions are already in world space.
const Transform* ParticleSystem::Space() const { return simulateInWorld ? simulationSpace : &transform(); }

Vec2 ParticleSystem::WorldPosition(const Particle& p) const {
    const Transform* space = Space();
    return space ? space->TransformPoint(p.position) : p.position;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.startSize * mathf::Lerp(sizeOverLifeStart, sizeOverLifeEnd, p.normalizedAge());
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return p.startColor * Color::Lerp(colorOverLifeStart, colorOverLifeEnd, mathf::Clamp01(p.normalizedAge()));
}

}  // namespace platform
