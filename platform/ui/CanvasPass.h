#pragma once
// The canvases' share of the frame: layout, drawing in tree order, and hit tests in the same order
// (the last drawn is on top). Internal to the UI.
#include "platform/core/Math.h"
#include "platform/render/DrawContext.h"

namespace platform {
class Graphic;
}

namespace platform::ui_internal {

void EnsureCanvasPass();
void LayoutAll();
void DrawCanvases(render::DrawContext& dc);
Graphic* RaycastCanvases(Vec2 screenPoint);

}  // namespace platform::ui_internal
