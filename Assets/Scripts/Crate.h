#pragma once
// A crate on the track: the child's wheels burst it into pieces (quest kind 14).
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class AudioSource;
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace platform

namespace game {

class QuestController;

class Crate : public platform::Behaviour {
public:
    bool isAvailable = true;
    platform::AudioSource* audioSource = nullptr;
    QuestController* questController = nullptr;
    platform::BoxCollider2D* boxCollider = nullptr;
    platform::SpriteRenderer* spriteRenderer = nullptr;
    std::vector<platform::GameObject*> myChildren;  // the pieces, inactive until the burst

    void OnCollisionEnter2D(platform::Collision2D& collision) override;

private:
    platform::Routine Burst();
};

}  // namespace game
