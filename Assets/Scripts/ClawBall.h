#pragma once
// A prize ball in a claw machine's case: when the claw (the part tagged "Claw") touches it while
// the claw may take a prize, it leaves the physics, hangs under the claw and tells the machine.
#include "platform/core/Component.h"

namespace game {

class ClawMachine;

class ClawBall : public platform::Behaviour {
public:
    int PrizeID = 0;  // its place in the machine's prize lists

    ClawMachine* machine() const { return machine_; }

    void OnCollisionEnter2D(platform::Collision2D& collision) override;

protected:
    ClawBall(ClawMachine* machine, int prizeID) : PrizeID(prizeID), machine_(machine) {}

private:
    ClawMachine* machine_ = nullptr;
};

}  // namespace game
