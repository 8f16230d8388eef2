/*
 * Passes each question the automation asks about a control on to the UI layer's function of the
 * same name, adding no checks.
 */
#include "platform/testing/UiProbe.h"

#include "platform/ui/UiQuery.h"

namespace platform::testing {

std::optional<Vec2> ScreenPointOf(GameObject& g) { return ui::ScreenPointOf(g); }
bool IsShown(GameObject& g) { return ui::IsShown(g); }
bool IsInteractable(GameObject& g) { return ui::IsInteractable(g); }
std::optional<std::string> TextOf(GameObject& g) { return ui::TextOf(g); }
float CanvasToScreenScale() { return ui::CanvasToScreenScale(); }

}  // namespace platform::testing
