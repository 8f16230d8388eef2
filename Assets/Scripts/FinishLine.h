#pragma once
// The finish at x = 900: one of ten animals holds the chequered flag.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace game {

class FinishLine : public platform::Behaviour {
public:
    std::vector<const platform::Sprite*> Animals;  // 10
    platform::SpriteRenderer* Animal = nullptr;
    platform::Transform* FlagTransform = nullptr;

    // Where animal k holds the flag, in the finish line's local space.
    static platform::Vec2 FlagPosition(int k);

protected:
    void Start() override;
};

}  // namespace game
