#pragma once
// The leaf blower: while its wind overlaps a branch on the truck, the leaves fly off one every
// 0.275 s; after the fourth the branch itself slides away and pays a star.
#include <array>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace game {

class CarWashManager;

class CarWashTool0 : public platform::Behaviour {
public:
    static constexpr int kBranches = 5;
    static constexpr int kLeaves = 4;  // children 0 … 3 of each branch
    static constexpr float kLeafSeconds = 0.275f;

    platform::GameObject* wind = nullptr;  // carries the trigger area: blowing follows the finger
    CarWashManager* carWashManager = nullptr;
    bool IsOn = false;
    std::array<int, kBranches> leavesblown{};
    std::array<platform::RoutineId, kBranches> co{};
    std::array<platform::Transform*, kBranches> BlowBranch{};

    void TurnOn(bool SetOn);

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;

private:
    void StopBranch(int branchid);
    platform::Routine RunLeaves(int branchid);
    platform::Routine BlowLeaf(int branchid);
    platform::Routine RemoveBranch(int branchid);
};

}  // namespace game
