/*
 * Forwards two engine steps to the window: pumping events, and presenting while it is open.
 */
#include "platform/render/RenderSystem.h"

#include "platform/render/Window.h"

namespace platform::render {

void WindowSystem::BeginFrame() { Window::PumpEvents(); }

void RenderSystem::Render() {
    if (Window::IsOpen()) Window::Present();
}

}  // namespace platform::render
