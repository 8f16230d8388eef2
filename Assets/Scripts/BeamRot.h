#pragma once
// A plank laid on the track at its own angle: a ramp to jump from.
#include "platform/core/Component.h"

namespace game {

class BeamRot : public platform::Behaviour {
public:
    float SetRot = 0;  // degrees

protected:
    void Start() override;
};

}  // namespace game
