#pragma once
// A parked car: the child's wheels crush it once, for 10 stars and a camera shake.
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class AudioSource;
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace game {

class CameraController;
class StarCounter;

class CrushCar : public platform::Behaviour {
public:
    bool isAvailable = true;
    platform::AudioSource* audioSource = nullptr;
    std::vector<const platform::Sprite*> CrushedCar;   // whole look of each car
    std::vector<const platform::Sprite*> CrushedCarB;  // crushed look, same order
    platform::SpriteRenderer* spriteRenderer = nullptr;
    StarCounter* starCounter = nullptr;
    int RndCrush = 0;
    CameraController* camController = nullptr;

    void OnCollisionEnter2D(platform::Collision2D& collision) override;

protected:
    void Start() override;
};

}  // namespace game
