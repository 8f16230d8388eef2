#pragma once
// Something a canvas draws (Image, Text): colour, and whether it catches fingers (raycastTarget).
// Buttons tint it through a separate tint colour, so a scene's own colour is never overwritten.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawContext.h"

namespace platform {

class RectTransform;
class Canvas;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;  // the root canvas above it
    // The button tint (white when none).
    Color tint = Color::White();

    // Canvas only: draw with the group alpha of the subtree applied.
    virtual void Draw(render::DrawContext& dc, float groupAlpha) = 0;
    // True when a screen point lies on it (its box by default).
    virtual bool Raycast(Vec2 screenPoint) const;
};

}  // namespace platform
