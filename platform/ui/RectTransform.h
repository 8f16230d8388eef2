#pragma once
// The box of a UI object inside its parent's box, as a general engine lays out UI:
//   anchorMin/anchorMax  fractions of the parent's box the corners are tied to (equal: a point)
//   pivot                the point of this box (fractions, (0,0) bottom-left) that sits at its position
//   anchoredPosition     the pivot's offset from the anchor point, in canvas units
//   sizeDelta            the size, added to the anchors' span (with point anchors: the size itself)
// Local scale and rotation are the object's Transform's. A canvas's world space is the screen:
// transform().position() of a UI object is its pivot in screen pixels.
// anchoredPosition and the Transform's local position stay one value: setting either moves the
// object, and a parent that changes size keeps anchoredPosition (the object follows its anchors).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // min corner and size
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    Vec2 size() const { return {width, height}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // The box in this object's own units, relative to its pivot.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Sets the size along the axes, whatever the anchors (sizeDelta adjusted).
    void SetSize(Vec2 size);
    // Anchors spanning the whole parent with zero margins.
    void Stretch();
    // Corners in screen pixels: bottom-left, bottom-right, top-right, top-left.
    void GetWorldCorners(Vec2 out[4]) const;
    // Centre of the box in screen pixels.
    Vec2 WorldCenter() const;
    // A screen point in this box's own units (relative to the pivot); false when degenerate.
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const;

    // The parent's box, in the parent's units (a zero box at its origin without a RectTransform).
    Rect parentRect() const;
    // Keeps anchoredPosition across parent resizes and picks up edits made through Transform.
    // The canvas runs it top-down before events and drawing.
    void SyncLayout();

private:
    Vec2 AnchorReference() const;
    Vec2 anchored_{};
    Vec3 lastLocal_{};
    bool synced_ = false;
};

}  // namespace platform
