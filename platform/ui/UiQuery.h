#pragma once
// What the automation and tests ask about controls on screen.
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

// Centre in screen pixels: of its RectTransform for UI objects, else of its SpriteRenderer or
// world bounds (see SetWorldBoundsSource) through the main camera; none when it has neither.
std::optional<Vec2> ScreenPointOf(GameObject& g);
// Active in the hierarchy and not faded to alpha 0 by its canvas groups.
bool IsShown(GameObject& g);
// A Button on it that is interactable, enabled, and allowed by its canvas groups.
bool IsInteractable(GameObject& g);
// The Text on it, or the first one under it.
std::optional<std::string> TextOf(GameObject& g);
// The object a finger at that screen point would hit (the top-most graphic that catches fingers),
// or null. A button's label or icon may be what is hit: compare with IsChildOf.
GameObject* HitTest(Vec2 screenPoint);
// Whether a finger on `screenPoint` would reach `g`: the hit object is g or lies inside it.
bool WouldReach(GameObject& g, Vec2 screenPoint);
// Screen pixels per canvas unit (of the first canvas; the reference scale when there is none).
float CanvasToScreenScale();

// World objects without a SpriteRenderer (colliders) can still be found: physics registers a
// function that gives an object's world box (min, max), or nothing.
struct WorldBox {
    Vec2 min, max;
};
using WorldBoundsSource = std::optional<WorldBox> (*)(GameObject&);
void SetWorldBoundsSource(WorldBoundsSource source);

}  // namespace platform::ui
