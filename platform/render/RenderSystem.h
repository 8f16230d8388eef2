#pragma once
// Hooks the window into the frame: WindowSystem pumps SDL events at the very start (install it
// before the InputSystem), RenderSystem draws and presents each frame when windowed. Headless,
// RenderSystem draws nothing, so a headless frame costs only logic and physics.
#include "platform/core/SceneManager.h"

namespace platform::render {

class WindowSystem : public EngineSystem {
public:
    void BeginFrame() override;
};

class RenderSystem : public EngineSystem {
public:
    void Render() override;
};

}  // namespace platform::render
