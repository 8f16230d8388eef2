#pragma once
// A scroll area: dragging inside it moves `content` with the finger (canvas units, one to one).
// horizontal/vertical say which axes follow; disabling the component (or both axes) stops dragging.
// movementType Clamped keeps the content within the viewport, Elastic lets it overshoot and spring
// back, Unrestricted lets it go anywhere. With inertia the content glides on after the finger lifts.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    bool TakesFrameCalls() const override { return true; }  // advances every frame
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // its own box when null
    bool horizontal = true;
    bool vertical = false;
    MovementType movementType = MovementType::Unrestricted;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = false;
    float decelerationRate = 0.135f;  // velocity kept after one second
    Vec2 velocity;                    // canvas units per second

    // The content's position as fractions of its scroll range (the bounds of content vs viewport).
    UiEvent<Vec2> onValueChanged;

    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    bool isDragging() const { return dragging_; }
    void StopMovement() { velocity = {}; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform& View() const;
    // Content box and viewport box, both in the viewport's units.
    void Boxes(Rect& view, Rect& contentBox) const;
    Vec2 Overshoot(Vec2 contentPos) const;
    void SetContentPosition(Vec2 p);
    bool dragging_ = false;
    int dragFinger_ = -1;
    Vec2 startCursor_, startContent_;
    Vec2 lastPos_;
};

}  // namespace platform
