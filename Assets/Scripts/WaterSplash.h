#pragma once
// A puddle: the child's front wheel splashes it, once in any 1.5 s.
#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace game {

class WaterSplash : public platform::Behaviour {
public:
    bool isAvailable = true;
    platform::AudioSource* audioSource = nullptr;
    platform::Template WaterDrops;  // the splash, carrying RunSplash

    void OnCollisionEnter2D(platform::Collision2D& collision) override;

private:
    platform::Routine Rearm();
};

}  // namespace game
