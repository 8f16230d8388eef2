#pragma once
// Turns its object at a steady rate and bobs it gently: wheels on the start-up and loading screens.
#include "platform/core/Component.h"

namespace game {

class Spinner : public platform::Behaviour {
public:
    float degreesPerSecond = -360;  // negative turns clockwise, as a wheel rolling right
    float bobHeight = 0;            // canvas units up and down
    float bobPerSecond = 2;

protected:
    void Start() override;
    void Update() override;

private:
    float baseY_ = 0;
    float t_ = 0;
};

}  // namespace game
