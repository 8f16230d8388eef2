#pragma once
// What the automation needs to know about a control on screen, asked of the UI layer.
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace platform {
class GameObject;
}

namespace platform::testing {

std::optional<Vec2> ScreenPointOf(GameObject& g);  // centre in screen pixels
bool IsShown(GameObject& g);                       // active and not faded out by its canvas groups
bool IsInteractable(GameObject& g);                // a usable button
std::optional<std::string> TextOf(GameObject& g);  // the text on it or the first one under it
float CanvasToScreenScale();                       // screen pixels per canvas unit

}  // namespace platform::testing
