#include "platform/ui/Anchor.h"

#include "platform/core/GameObject.h"
#include <algorithm>
#include <cmath>

#include "platform/core/MainLoop.h"
#include "platform/render/Letterbox.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {

float CanvasScaleOf(const RectTransform& box) {
    const Canvas* root = nullptr;
    for (const Transform* t = &box.transform(); t; t = t->parent())
        if (const auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    const float s = root ? root->scaleFactor() : Canvas::ScaleFor({1920, 1080}, 0.5f);
    return s > 0 ? s : 1;
}

// The anchor's place in the parent's box, as fractions: 0 left/bottom, 0.5 middle, 1 right/top.
Vec2 Fraction(Anchor a) {
    switch (a) {
        case Anchor::TopLeft: return {0, 1};
        case Anchor::Top: return {0.5f, 1};
        case Anchor::TopRight: return {1, 1};
        case Anchor::Left: return {0, 0.5f};
        case Anchor::Center: return {0.5f, 0.5f};
        case Anchor::Right: return {1, 0.5f};
        case Anchor::BottomLeft: return {0, 0};
        case Anchor::Bottom: return {0.5f, 0};
        case Anchor::BottomRight: return {1, 0};
    }
    return {0.5f, 0.5f};
}

// Inwards from one edge: +1 from the left/bottom, −1 from the right/top, 0 on a centred axis.
float Inwards(float fraction) { return fraction < 0.25f ? 1.f : fraction > 0.75f ? -1.f : 0.f; }

}  // namespace

Edges SafeEdges(const RectTransform& box) {
    const float s = CanvasScaleOf(box);
    const ScreenInsets cut = Screen::cutout();
    return {kSafeMargin + cut.left / s, kSafeMargin + cut.top / s, kSafeMargin + cut.right / s,
            kSafeMargin + cut.bottom / s};
}

RectTransform& Place(RectTransform& box, Anchor anchor, Vec2 inset) {
    const Vec2 f = Fraction(anchor);
    const Edges e = SafeEdges(box);
    const float dx = Inwards(f.x), dy = Inwards(f.y);
    box.anchorMin = box.anchorMax = box.pivot = f;
    Vec2 pos = inset;
    if (dx > 0) pos.x = e.left + inset.x;
    if (dx < 0) pos.x = -(e.right + inset.x);
    if (dy > 0) pos.y = e.bottom + inset.y;
    if (dy < 0) pos.y = -(e.top + inset.y);
    box.SetAnchoredPosition(pos);
    return box;
}

RectTransform& Cover(RectTransform& box, Vec2 pictureSize) {
    Vec2 reference{1920, 1080};
    float match = 0.5f;
    for (const Transform* t = &box.transform(); t; t = t->parent())
        if (const auto* c = t->gameObject().GetComponent<Canvas>()) reference = c->referenceResolution, match = c->matchWidthOrHeight;
    // The canvas of a screen of aspect a is the reference scaled by (a / a_ref)^(1 - match) across
    // and by (a_ref / a)^match down (the canvas scaler's blend), so the widest and the tallest
    // shapes bound every other.
    const float refAspect = reference.x / reference.y;
    float w = 0, h = 0;
    for (float a : {render::Letterbox::kMinAspect, render::Letterbox::kMaxAspect}) {
        w = std::max(w, reference.x * std::pow(a / refAspect, 1 - match));
        h = std::max(h, reference.y * std::pow(refAspect / a, match));
    }
    const float k = std::max(w / std::max(pictureSize.x, 1.f), h / std::max(pictureSize.y, 1.f));
    box.anchorMin = box.anchorMax = box.pivot = {0.5f, 0.5f};
    box.sizeDelta = pictureSize * k;
    box.SetAnchoredPosition({0, 0});
    return box;
}

RectTransform& Place(Component& onBox, Anchor anchor, Vec2 inset) {
    GameObject& g = onBox.gameObject();
    RectTransform* rt = g.GetComponent<RectTransform>();
    if (!rt) rt = &g.AddComponent<RectTransform>();
    return Place(*rt, anchor, inset);
}

}  // namespace platform::ui
