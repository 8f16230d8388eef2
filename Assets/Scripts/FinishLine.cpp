/*
 * Picks one of ten animals at random when the finish appears and puts the flag where that animal
 * holds it.
 */
#include "Scripts/FinishLine.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

using namespace platform;

Vec2 FinishLine::FlagPosition(int k) {
    static constexpr std::array<Vec2, 10> kFlag{{
        {0.428f, 0.192f}, {0.52f, 0.397f}, {0.52f, 0.446f}, {0.402f, 0.446f}, {0.535f, 0.326f},
        {0.504f, 0.349f}, {0.535f, 0.446f}, {0.572f, 0.322f}, {0.572f, 0.481f}, {0.509f, 0.345f},
    }};
    return kFlag[static_cast<size_t>(std::clamp(k, 0, 9))];
}

void FinishLine::Start() {
    // One roll picks both the picture and the flag's place, so Animals and kFlag must keep the
    // same order.
    int k = Random::Range(0, 10);
    if (Animal && k < static_cast<int>(Animals.size())) Animal->SetSprite(Animals[k]);
    if (FlagTransform) {
        Vec2 p = FlagPosition(k);
        FlagTransform->SetLocalPosition({p.x, p.y, 0});
    }
}

}  // namespace game
