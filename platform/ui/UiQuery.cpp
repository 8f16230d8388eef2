/*
 * Answers questions about game objects as a finger on the screen would meet them: where they are,
 * whether they show, what they read and what a touch would hit. Touch questions go through the
 * canvases' own raycast, so WouldReach agrees with HitTest by construction. The one piece of state
 * is the registered world-bounds function, which stays null until someone sets it.
 */
#include "platform/ui/UiQuery.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasPass.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::ui {
namespace {
WorldBoundsSource g_worldBounds = nullptr;

// The walk goes on to the top of the tree instead of stopping at the first match, so with nested
// canvases the outermost one wins.
Canvas* RootCanvasOf(GameObject& g) {
    Canvas* found = nullptr;
    for (Transform* t = &g.transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}
}  // namespace

void SetWorldBoundsSource(WorldBoundsSource source) { g_worldBounds = source; }

std::optional<Vec2> ScreenPointOf(GameObject& g) {
    if (auto* rt = g.GetComponent<RectTransform>()) {
        // Layout runs first, so the centre read below includes changes made since the last pass.
        if (Canvas* c = RootCanvasOf(g)) c->UpdateLayout();
        return rt->WorldCenter();
    }
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    // The object's own sprite comes first, then the registered world box, and a child's sprite
    // last.
    if (auto* sr = g.GetComponent<SpriteRenderer>(); sr && sr->sprite)
        return cam->WorldToScreenPoint(sr->bounds().center()).xy();
    if (g_worldBounds)
        if (auto box = g_worldBounds(g)) return cam->WorldToScreenPoint((box->min + box->max) * 0.5f).xy();
    if (auto* sr = g.GetComponentInChildren<SpriteRenderer>(); sr && sr->sprite)
        return cam->WorldToScreenPoint(sr->bounds().center()).xy();
    return std::nullopt;
}

bool IsShown(GameObject& g) { return g.activeInHierarchy() && !g.IsPendingDestroy() && CanvasGroup::EffectOn(g).alpha > 0; }

bool IsInteractable(GameObject& g) {
    auto* b = g.GetComponent<Button>();
    return b && b->IsInteractable();
}

std::optional<std::string> TextOf(GameObject& g) {
    Text* t = g.GetComponentInChildren<Text>(false);
    if (!t) t = g.GetComponentInChildren<Text>(true);
    if (!t) return std::nullopt;
    return t->text();
}

GameObject* HitTest(Vec2 screenPoint) {
    Graphic* hit = ui_internal::RaycastCanvases(screenPoint);
    return hit ? &hit->gameObject() : nullptr;
}

bool WouldReach(GameObject& g, Vec2 screenPoint) {
    GameObject* hit = HitTest(screenPoint);
    return hit && (hit == &g || hit->transform().IsChildOf(g.transform()));
}

float CanvasToScreenScale() {
    auto canvases = Canvas::Ordered();
    if (!canvases.empty()) return canvases.front()->scaleFactor();
    return Canvas::ScaleFor({1920, 1080}, 0.5f);
}

}  // namespace platform::ui
