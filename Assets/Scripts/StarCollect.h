#pragma once
// One star on the track: the child's truck picks it up, the star counter flies it to the balance.
#include "platform/core/Component.h"

namespace game {

class StarCounter;

class StarCollect : public platform::Behaviour {
public:
    bool isAvailable = true;
    StarCounter* starCounter = nullptr;  // the level's counter, set by the track

    void OnTriggerEnter2D(platform::Collider2D& other) override;
};

}  // namespace game
