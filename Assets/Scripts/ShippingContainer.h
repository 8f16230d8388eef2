#pragma once
// A shipping container that clangs when the child's truck hits it, again after 2 s.
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class AudioSource;
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace game {

class ShippingContainer : public platform::Behaviour {
public:
    bool isAvailable = true;
    platform::AudioSource* audioSource = nullptr;
    platform::SpriteRenderer* spriteRenderer = nullptr;
    std::vector<const platform::Sprite*> containerSprite;

    void OnCollisionEnter2D(platform::Collision2D& collision) override;

protected:
    void Start() override;

private:
    platform::Routine Rearm();
};

}  // namespace game
