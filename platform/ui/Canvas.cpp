/*
 * Keeps a list of the canvases that exist and fits each root canvas to the screen. The constructor
 * enters a canvas in the list and sees that the canvas pass is installed; the destructor takes it
 * out again. Ordered filters and sorts that list. UpdateLayout sets one root's box and then brings
 * its tree up to date, which must happen before boxes in that tree are drawn or hit.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/ui/CanvasPass.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}
unsigned g_serial = 0;

// Works from the top down, each parent before its children. An object without a RectTransform is
// passed over, but its children are still visited.
void SyncTree(Transform& t) {
    for (Transform* c : t.children()) {
        if (auto* rt = c->gameObject().GetComponent<RectTransform>()) rt->SyncLayout();
        SyncTree(*c);
    }
}
}  // namespace

Canvas::Canvas() : serial_(++g_serial) {
    Registry().push_back(this);
    ui_internal::EnsureCanvasPass();
}
Canvas::~Canvas() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::Awake() { rectTransform(); }

RectTransform& Canvas::rectTransform() {
    if (auto* rt = gameObject().GetComponent<RectTransform>()) return *rt;
    return gameObject().AddComponent<RectTransform>();
}

float Canvas::ScaleFor(Vec2 referenceResolution, float matchWidthOrHeight) {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float rw = referenceResolution.x > 0 ? referenceResolution.x : 1920;
    float rh = referenceResolution.y > 0 ? referenceResolution.y : 1080;
    float m = mathf::Clamp01(matchWidthOrHeight);
    // Blend in log space, so that a screen twice as wide and half as high keeps its scale.
    float logW = std::log2(w / rw), logH = std::log2(h / rh);
    // With match 0.5, a 2400 × 1080 screen and a 1920 × 1080 reference, logW is log2(1.25) and
    // logH is 0, so the scale is the square root of 1.25, about 1.118.
    return std::exp2(logW + (logH - logW) * m);
}

void Canvas::UpdateLayout() {
    RectTransform& rt = rectTransform();
    float s = scaleFactor();
    Vec3 pos{Screen::width() * 0.5f, Screen::height() * 0.5f, 0};
    if (!(transform().position() == pos)) transform().SetPosition(pos);
    Vec3 scale{s, s, 1};
    if (!(transform().localScale() == scale)) transform().SetLocalScale(scale);
    if (transform().localRotation() != 0) transform().SetLocalRotation(0);
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = {Screen::width() / s, Screen::height() / s};
    SyncTree(transform());
}

std::vector<Canvas*> Canvas::Ordered() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry()) {
        if (!c->isActiveAndEnabled() || c->gameObject().IsPendingDestroy()) continue;
        const Transform* p = c->transform().parent();
        bool nested = false;
        // A canvas below another is reached by the walk through the outer one's tree, so listing
        // it too would draw it twice.
        for (; p && !nested; p = p->parent()) nested = p->gameObject().GetComponent<Canvas>() != nullptr;
        if (!nested) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->serial() < b->serial();
    });
    return out;
}

}  // namespace platform
