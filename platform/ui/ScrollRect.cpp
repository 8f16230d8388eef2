/*
 * Moves a content box under a finger and, once the finger lifts, lets it glide or pulls it back to
 * its limits. Drag events place the content from the positions saved when the drag began, while
 * LateUpdate measures the speed during the drag and applies it afterwards. Both ask Overshoot how
 * far a position breaks the limits and move the content through SetContentPosition, which also
 * notifies listeners. Limits and scroll fractions come from comparing the content and viewport
 * boxes in the viewport's units.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

// How far a pull beyond the end shows: less and less the further it goes, as a rubber band.
float Rubber(float overshoot, float viewSize) {
    // With a view of 1000, a pull of 200 shows as (1 - 1 / 1.11) * 1000, about 99; however long
    // the pull, the result stays below the view size.
    if (viewSize <= 0) return 0;
    return (1.f - 1.f / (std::fabs(overshoot) * 0.55f / viewSize + 1.f)) * viewSize * (overshoot < 0 ? -1.f : 1.f);
}

// A screen point in the units of the content's parent (where anchoredPosition lives).
Vec2 InContentParent(const RectTransform& content, Vec2 screen) {
    // The parent's units stay put while the content moves; measuring in the content's own units
    // would shift the reading with each move.
    const Transform* p = content.transform().parent();
    return p ? p->InverseTransformPoint(screen) : screen;
}

}  // namespace

// The last fallback dereferences content, so callers check it for null first.
RectTransform& ScrollRect::View() const {
    if (viewport) return *viewport;
    if (auto* rt = gameObject().GetComponent<RectTransform>()) return *rt;
    return *content;
}

void ScrollRect::Boxes(Rect& view, Rect& box) const {
    RectTransform& v = View();
    view = v.rect();
    Vec2 c[4];
    // Going through screen corners takes in the content's own scale and rotation; the result is
    // the upright box around the four corners.
    content->GetWorldCorners(c);
    Vec2 lo = v.transform().InverseTransformPoint(c[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vec2 p = v.transform().InverseTransformPoint(c[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    box = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// How far the content at `pos` lies beyond where it may rest (0 where it is fine).
Vec2 ScrollRect::Overshoot(Vec2 pos) const {
    if (!content || movementType == MovementType::Unrestricted) return {};
    Rect view, box;
    Boxes(view, box);
    // Tests a position without moving the content, by shifting its present box. The shift is in
    // the content parent's units and is added to a box in viewport units, so the two are expected
    // to share a scale.
    Vec2 shift = pos - content->anchoredPosition();
    box.x += shift.x;
    box.y += shift.y;
    auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        float cMax = cMin + cSize, vMax = vMin + vSize;
        // Content smaller than the view must stay inside it, while larger content must cover it.
        // For a view from 0 to 300 and content 500 wide, a left edge at 20 gives 20, at -50 gives
        // 0, and at -250 gives -50, as the right edge is then at 250.
        if (cSize <= vSize) {
            if (cMin < vMin) return cMin - vMin;
            if (cMax > vMax) return cMax - vMax;
            return 0.f;
        }
        if (cMin > vMin) return cMin - vMin;
        if (cMax < vMax) return cMax - vMax;
        return 0.f;
    };
    Vec2 o{horizontal ? axis(box.x, box.width, view.x, view.width) : 0.f,
           vertical ? axis(box.y, box.height, view.y, view.height) : 0.f};
    // Rounding noise counts as resting, or it would keep cancelling the glide.
    if (std::fabs(o.x) < 1e-3f) o.x = 0;
    if (std::fabs(o.y) < 1e-3f) o.y = 0;
    return o;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    if (!content) return;
    Vec2 cur = content->anchoredPosition();
    // Without a real move no event is sent, so a listener that sets the same position again does
    // not loop.
    if (std::fabs(cur.x - p.x) < 1e-4f && std::fabs(cur.y - p.y) < 1e-4f) return;
    content->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // A second finger cannot take over a drag that is under way.
    if (!content || !isActiveAndEnabled() || (!horizontal && !vertical) || dragging_) return;
    dragging_ = true;
    dragFinger_ = e.fingerId;
    // From where the finger went down, so the distance before the drag began counts too.
    startCursor_ = InContentParent(*content, e.pressPosition);
    startContent_ = content->anchoredPosition();
    lastPos_ = startContent_;
    velocity = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.fingerId != dragFinger_ || !content) return;
    if (!isActiveAndEnabled() || (!horizontal && !vertical)) return;
    Vec2 delta = InContentParent(*content, e.position) - startCursor_;
    // Built from the drag's start rather than the current position, so the rubber band's
    // shortening does not add up from event to event.
    Vec2 pos = startContent_;
    if (horizontal) pos.x += delta.x;
    if (vertical) pos.y += delta.y;
    Vec2 o = Overshoot(pos);
    if (movementType == MovementType::Clamped) {
        pos -= o;
    } else if (movementType == MovementType::Elastic) {
        Rect view, box;
        Boxes(view, box);
        // Subtracting the overshoot lands on the limit; the softened distance is then added back.
        if (o.x != 0) pos.x = pos.x - o.x + Rubber(o.x, view.width);
        if (o.y != 0) pos.y = pos.y - o.y + Rubber(o.y, view.height);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.fingerId != dragFinger_) return;
    // The velocity is kept, so LateUpdate can carry on with the glide.
    dragging_ = false;
    dragFinger_ = -1;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    dragFinger_ = -1;
    velocity = {};
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    Vec2 cur = content->anchoredPosition();
    if (dragging_) {
        // Blends towards this frame's speed to even out jerky input: at 60 frames a second the new
        // sample weighs about 0.17.
        if (inertia) velocity = Vec2::Lerp(velocity, (cur - lastPos_) / dt, std::min(1.f, dt * 10.f));
        lastPos_ = cur;
        return;
    }
    Vec2 pos = cur;
    Vec2 o = Overshoot(pos);
    if (movementType == MovementType::Clamped) {
        pos -= o;
        if (o.x != 0) velocity.x = 0;
        if (o.y != 0) velocity.y = 0;
    } else if (movementType == MovementType::Elastic && (o.x != 0 || o.y != 0)) {
        // Removes an exponential share of the overshoot, independent of the frame rate. With
        // elasticity 0.1 about 95% is gone after 0.1 seconds; the lower bound prevents division by
        // zero.
        float k = 1.f - std::exp(-dt * 3.f / std::max(elasticity, 1e-3f));
        Vec2 back = o * k;
        // The exponential alone would not quite arrive, so the last half unit is taken in one
        // step.
        if (std::fabs(o.x) < 0.5f) back.x = o.x;
        if (std::fabs(o.y) < 0.5f) back.y = o.y;
        pos -= back;
        if (o.x != 0) velocity.x = 0;
        if (o.y != 0) velocity.y = 0;
    }
    if (inertia && (velocity.x != 0 || velocity.y != 0)) {
        pos += velocity * dt;
        // The power of dt makes the slowdown the same at different frame rates.
        velocity *= std::pow(decelerationRate, dt);
        if (velocity.Length() < 1) velocity = {};
    } else {
        velocity = {};
    }
    if (!horizontal) pos.x = cur.x;
    if (!vertical) pos.y = cur.y;
    SetContentPosition(pos);
    lastPos_ = content->anchoredPosition();
}

float ScrollRect::horizontalNormalizedPosition() const {
    if (!content) return 0;
    Rect view, box;
    Boxes(view, box);
    float range = box.width - view.width;
    // With no range to divide by, the answer is one end or the other.
    if (std::fabs(range) < 1e-3f) return view.x > box.x ? 1.f : 0.f;
    // Content 1500 wide with its left edge 250 before that of a 500 wide view gives 250 / 1000 =
    // 0.25.
    return (view.x - box.x) / range;
}

float ScrollRect::verticalNormalizedPosition() const {
    if (!content) return 0;
    Rect view, box;
    Boxes(view, box);
    float range = box.height - view.height;
    if (std::fabs(range) < 1e-3f) return view.y > box.y ? 1.f : 0.f;
    return (view.y - box.y) / range;
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    if (!content) return;
    Rect view, box;
    Boxes(view, box);
    // The inverse of the getter: 0.25 with that range of 1000 puts the content's edge 250 before
    // the view's. Values outside 0 to 1 are not clamped.
    float target = view.x - v * (box.width - view.width);
    Vec2 p = content->anchoredPosition();
    p.x += target - box.x;
    SetContentPosition(p);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    if (!content) return;
    Rect view, box;
    Boxes(view, box);
    float target = view.y - v * (box.height - view.height);
    Vec2 p = content->anchoredPosition();
    p.y += target - box.y;
    SetContentPosition(p);
}

}  // namespace platform
