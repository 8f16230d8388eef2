#pragma once
// The party at the finish, for the eyes and ears only: confetti over the line, a bang for every
// firework burst, the cheer for a first place or the jingle for a second or third, and the child's
// truck bouncing for joy on its springs with its happy face on. It watches the race and changes
// nothing of it.
#include <array>

#include "platform/core/Component.h"

namespace platform {
class AudioClip;
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace game {

class CarController;
class GameController;

class FinishCelebration : public platform::Behaviour {
public:
    GameController* race = nullptr;
    std::array<platform::ParticleSystem*, 2> fireworks{};  // the race's own; only listened to
    std::array<platform::ParticleSystem*, 2> confetti{};
    platform::AudioSource* audioSource = nullptr;
    const platform::AudioClip* cheer = nullptr;     // first place
    const platform::AudioClip* jingle = nullptr;    // second or third
    const platform::AudioClip* firework = nullptr;  // each burst
    platform::Transform* truckPicture = nullptr;    // the child's truck's picture holder
    platform::SpriteRenderer* happyFace = nullptr;  // over the picture while the party lasts
    CarController* truck = nullptr;                 // where the happy face's picture comes from

    static constexpr float kCheerAfter = 1.1f;  // seconds: once the finish fanfare has rung
    static constexpr float kHopsFrom = 0.3f, kHopSeconds = 0.55f, kHopHeight = 0.35f;
    static constexpr int kHops = 4;

protected:
    void Update() override;

private:
    bool started_ = false, cheered_ = false;
    float t_ = 0;
    size_t bangs_ = 0;
};

}  // namespace game
