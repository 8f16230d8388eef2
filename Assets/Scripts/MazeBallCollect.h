#pragma once
// A maze ball on the track, there in one race of three: the child's truck keeps it for the maze.
#include "platform/core/Component.h"

namespace platform {
class Animator;
}  // namespace platform

namespace game {

class QuestController;

class MazeBallCollect : public platform::Behaviour {
public:
    bool isAvailable = true;
    platform::Animator* anim = nullptr;
    QuestController* questController = nullptr;

    void OnTriggerEnter2D(platform::Collider2D& other) override;

protected:
    void Start() override;
};

}  // namespace game
