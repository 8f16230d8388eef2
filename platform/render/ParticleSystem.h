#pragma once
// Bursts and continuous emission of small sprites: fireworks, tyre smoke, splashes.
// Simulated every frame in game time (a paused race freezes its smoke). Deterministic: each system
// draws from its own generator, seeded with `randomSeed`, or from the shared Random when it is 0.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace platform {

class RandomGenerator;
class Transform;

struct MinMax {
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant
    MinMax(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0;  // seconds after Play
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

struct Particle {
    Vec2 position;  // units of the simulation space: the world, simulationSpace, or the system's own
    Vec2 velocity;
    float rotation = 0;  // degrees
    float angularVelocity = 0;
    float startSize = 1;
    Color startColor;
    float lifetime = 1;
    float age = 0;
    float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1; }
};

class ParticleSystem : public Component {
public:
    bool TakesFrameCalls() const override { return true; }  // advances every frame
    ParticleSystem();
    ~ParticleSystem() override;

    // Main module.
    float duration = 1;        // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    MinMax startLifetime{1};
    MinMax startSpeed{5};
    MinMax startSize{0.3f};    // world units across
    MinMax startRotation{0};
    MinMax angularVelocity{0}; // degrees per second
    Color startColor = Color::White();
    Color startColorB = Color::White();  // a random mix between the two
    float gravityModifier = 0;  // × 9.81 m/s² down
    float drag = 0;             // velocity lost per second, 0 … 1+
    int maxParticles = 1000;
    bool simulateInWorld = true;  // false: particles move with the system's transform
    // With simulateInWorld, the space particles are left behind in when it is not the world: an
    // ancestor such as a canvas, whose units every setting then takes. Null: the world.
    const Transform* simulationSpace = nullptr;
    // False when something else draws it (a canvas, through UiParticles): the world pass skips it.
    bool drawnInWorld = true;

    // Emission.
    float rateOverTime = 10;  // particles per second while playing
    std::vector<ParticleBurst> bursts;

    // Shape: emitted from a circle of `radius` around the transform, in directions within
    // `spread` degrees either side of `direction` (0 = along the transform's x axis, 90 = up).
    float radius = 0;
    float direction = 90;
    float spread = 25;

    // Over the lifetime: colour from startColour×colorStart to ×colorEnd, size ×sizeStart … ×sizeEnd.
    Color colorOverLifeStart = Color::White();
    Color colorOverLifeEnd = Color::White();
    float sizeOverLifeStart = 1;
    float sizeOverLifeEnd = 1;

    // Drawing.
    const Sprite* sprite = nullptr;  // null: the built-in soft dot
    int sortingOrder = 0;

    uint32_t randomSeed = 0;  // 0: taken from the shared Random at Play

    void Play();
    // Stops emitting; live particles finish unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    // Playing until stopped, or until a once-through system has emitted and its particles died.
    bool isPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return time_; }
    // Advances by `dt` seconds (the engine calls this each frame with game time).
    void Simulate(float dt);
    // World position of a particle (through the simulation space when it is not the world).
    Vec2 WorldPosition(const Particle& p) const;
    // The transform particles move in: simulationSpace, the system's own, or null for the world.
    const Transform* Space() const;
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    void Awake() override;
    void Update() override;

    static const std::vector<ParticleSystem*>& All();
    unsigned serial() const { return serial_; }

private:
    void EmitOne();
    float Draw(MinMax r);
    RandomGenerator& Rng();
    std::vector<Particle> particles_;
    std::unique_ptr<RandomGenerator> rng_;
    bool playing_ = false, emitting_ = false;
    float time_ = 0, emitAccumulator_ = 0;
    std::vector<int> burstCyclesDone_;
    unsigned serial_;
};

}  // namespace platform
