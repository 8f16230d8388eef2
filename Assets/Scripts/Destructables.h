#pragma once
// Scenery the child's wheels knock down in a puff: barrels, fences, cactus pots, snowmen (quest
// kind 13), scarecrows, totems. The tall ones topple when any truck bumps them.
#include "platform/core/Component.h"

namespace platform {
class Animator;
class AudioSource;
}  // namespace platform

namespace game {

class QuestController;

class Destructables : public platform::Behaviour {
public:
    static constexpr int kSmashedLayer = 9;  // smashed scenery no longer touches the trucks
    static constexpr int kSnowman = 12;

    bool isAvailable = true;
    platform::AudioSource* audioSource = nullptr;
    platform::Animator* anim = nullptr;
    QuestController* questController = nullptr;
    bool unfreez = true;  // rotation not yet released
    int DestructType = 0;

    // The look a placed type turns into when the race starts (0 is a random pick).
    static int RemapType(int type);

    void OnCollisionEnter2D(platform::Collision2D& collision) override;

protected:
    void Start() override;

private:
    platform::Routine Smash();
};

}  // namespace game
