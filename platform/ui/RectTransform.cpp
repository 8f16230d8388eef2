/*
 * Computes a UI object's box on demand from its parent's box, anchors, pivot and sizeDelta, and
 * keeps its position tied to those anchors. Asking for a box climbs the parents until one is
 * missing or has no RectTransform, which counts as a zero box. Setting a position records both the
 * offset and the resulting local position; SyncLayout compares that record with the Transform to
 * tell an outside move from a layout change.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

Rect RectTransform::parentRect() const {
    const Transform* p = transform().parent();
    if (!p) return {};
    if (auto* prt = p->gameObject().GetComponent<RectTransform>()) return prt->rect();
    return {};
}

Rect RectTransform::rect() const {
    Rect pr = parentRect();
    // A parent width of 1000 with anchors 0.25 and 0.75 and sizeDelta 100 gives 1000 * 0.5 + 100 =
    // 600; pivot 0.5 then puts x at -300.
    Vec2 size{pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x, pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Where the pivot sits, in the parent's units, when anchoredPosition is zero.
Vec2 RectTransform::AnchorReference() const {
    Rect pr = parentRect();
    Vec2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x, anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition().xy() - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec2 ref = AnchorReference();
    Vec3 lp = transform().localPosition();
    Vec3 next{ref.x + p.x, ref.y + p.y, lp.z};
    // SyncLayout comes through here repeatedly, so an unchanged position is not written again.
    if (!(next == lp)) transform().SetLocalPosition(next);
    anchored_ = p;
    lastLocal_ = next;
    synced_ = true;
}

void RectTransform::SyncLayout() {
    Vec3 lp = transform().localPosition();
    if (!synced_ || !(lp == lastLocal_)) {
        // First sight, or moved through its Transform: the position is the truth.
        anchored_ = lp.xy() - AnchorReference();
        lastLocal_ = lp;
        synced_ = true;
        return;
    }
    // The parent's box or the anchors may have changed: keep the offset from the anchors.
    SetAnchoredPosition(anchored_);
}

void RectTransform::SetSize(Vec2 size) {
    // Solves rect() for sizeDelta using the parent's present size; stretched anchors still follow
    // later parent changes.
    Rect pr = parentRect();
    sizeDelta = {size.x - pr.width * (anchorMax.x - anchorMin.x), size.y - pr.height * (anchorMax.y - anchorMin.y)};
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    // Comes last, since the reference point is computed from the anchors just set.
    SetAnchoredPosition({0, 0});
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    Rect r = rect();
    const Transform& t = transform();
    out[0] = t.TransformPoint({r.x, r.y});
    out[1] = t.TransformPoint({r.x + r.width, r.y});
    out[2] = t.TransformPoint({r.x + r.width, r.y + r.height});
    out[3] = t.TransformPoint({r.x, r.y + r.height});
}

Vec2 RectTransform::WorldCenter() const { return transform().TransformPoint(rect().center()); }

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
    Vec3 s = transform().lossyScale();
    // A scale near zero has no usable inverse; local is left untouched in this case.
    if (std::fabs(s.x) < 1e-7f || std::fabs(s.y) < 1e-7f) return false;
    local = transform().InverseTransformPoint(screen);
    return std::isfinite(local.x) && std::isfinite(local.y);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    if (!ScreenToLocal(screen, local)) return false;
    return rect().Contains(local);
}

}  // namespace platform
