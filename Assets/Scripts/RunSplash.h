#pragma once
// The drops of one puddle splash: thrown up, then fading out, then gone.
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace platform

namespace game {

class RunSplash : public platform::Behaviour {
public:
    std::vector<platform::Rigidbody2D*> Drops;
    std::vector<platform::SpriteRenderer*> spriteRenderer;  // same order as Drops

protected:
    void Start() override;

private:
    platform::Routine Fade();
};

}  // namespace game
