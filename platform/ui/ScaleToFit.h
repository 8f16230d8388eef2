#pragma once
// Shrinks a box laid out for a wide screen so that it still fits a narrower (or lower) parent: its
// local scale becomes min(1, parent width ÷ size.x, parent height ÷ size.y), kept in step with
// the screen every frame. Scaling is about the box's pivot, so a field of balloons pivoted on its
// bottom edge stays on the bottom edge.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class ScaleToFit : public Component {
public:
    bool TakesFrameCalls() const override { return true; }
    Vec2 size{1920, 1080};  // canvas units the content needs

    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};

}  // namespace platform
