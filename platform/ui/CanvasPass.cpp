/*
 * Walks the canvas trees depth first, to draw them or to find what lies under a point. Both walks
 * visit an object before its children and take canvases in the order Canvas::Ordered gives, so the
 * last hit found is the graphic drawn on top. Group state and clip pass down as arguments, each
 * subtree starting from its parent's values. Each canvas is laid out before its walk, as the walk
 * reads the boxes.
 */
#include "platform/ui/CanvasPass.h"

#include <algorithm>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/render/RenderPipeline.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui_internal {
namespace {

constexpr int kCanvasPassOrder = 100;

// The screen box around a mask, cut by the mask above it; empty when nothing is left.
std::optional<render::ScreenRect> MaskBox(const RectTransform& rt, const std::optional<render::ScreenRect>& outer) {
    // Takes the upright bounds of the four corners, so a turned mask clips to a larger area than
    // its own shape.
    Vec2 c[4];
    rt.GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    if (outer) {
        x0 = std::max(x0, outer->x);
        y0 = std::max(y0, outer->y);
        x1 = std::min(x1, outer->x + outer->w);
        y1 = std::min(y1, outer->y + outer->h);
    }
    // Zero size, not an empty optional, since an empty optional means no clip at all.
    if (x1 <= x0 || y1 <= y0) return render::ScreenRect{x0, y0, 0, 0};
    return render::ScreenRect{x0, y0, x1 - x0, y1 - y0};
}

const RectMask2D* MaskOn(const GameObject& o) {
    auto* m = o.GetComponent<RectMask2D>();
    return m && m->enabled() ? m : nullptr;
}

void DrawNode(render::DrawContext& dc, GameObject& o, float alpha, std::optional<render::ScreenRect> clip) {
    if (!o.activeSelf() || o.IsPendingDestroy()) return;
    for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        alpha = g->ignoreParentGroups ? mathf::Clamp01(g->alpha) : alpha * mathf::Clamp01(g->alpha);
    }
    const std::optional<render::ScreenRect> outer = clip;
    bool clipped = false;
    if (MaskOn(o)) {
        if (auto* rt = o.GetComponent<RectTransform>()) {
            clip = MaskBox(*rt, clip);
            // Returns before SetClip, so there is no clip to undo.
            if (clip->w <= 0 || clip->h <= 0) return;
            dc.SetClip(&*clip);
            clipped = true;
        }
    }
    // At alpha 0 only this object's own graphics are skipped; the children are still walked, as a
    // group below that ignores its parents can set alpha afresh.
    if (alpha > 0)
        for (auto& c : o.components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) g->Draw(dc, alpha);
    for (Transform* child : o.transform().children()) DrawNode(dc, child->gameObject(), alpha, clip);
    // Puts back the parent's clip, or the next sibling would be cut by this mask.
    if (clipped) dc.SetClip(outer ? &*outer : nullptr);
}

void HitNode(GameObject& o, Vec2 p, bool blocks, Graphic*& best) {
    if (!o.activeSelf() || o.IsPendingDestroy()) return;
    for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
    }
    // A point outside the mask rules out the whole subtree, even parts that stick out of it.
    if (MaskOn(o))
        if (auto* rt = o.GetComponent<RectTransform>(); rt && !rt->ContainsScreenPoint(p)) return;
    if (blocks)
        for (auto& c : o.components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && g->raycastTarget && g->Raycast(p))
                best = g;
    for (Transform* child : o.transform().children()) HitNode(child->gameObject(), p, blocks, best);
}

}  // namespace

void EnsureCanvasPass() {
    static bool added = false;
    // Every canvas and event system calls this, but a second AddPass would draw all canvases
    // again.
    if (added) return;
    added = true;
    render::RenderPipeline::AddPass(kCanvasPassOrder, [](render::DrawContext& dc) { DrawCanvases(dc); });
}

void LayoutAll() {
    for (Canvas* c : Canvas::Ordered()) c->UpdateLayout();
}

void DrawCanvases(render::DrawContext& dc) {
    for (Canvas* c : Canvas::Ordered()) {
        c->UpdateLayout();
        DrawNode(dc, c->gameObject(), 1, std::nullopt);
    }
    dc.SetClip(nullptr);
}

Graphic* RaycastCanvases(Vec2 p) {
    Graphic* best = nullptr;
    for (Canvas* c : Canvas::Ordered()) {
        c->UpdateLayout();
        HitNode(c->gameObject(), p, true, best);
    }
    return best;
}

}  // namespace platform::ui_internal
