#pragma once
// Hooks the ads service into the frame: at the start of every frame the desktop service's loads
// and timers move on, then the main-thread queue is drained. Install one, after the EventSystem.
#include "platform/core/SceneManager.h"

namespace platform::ads {

class AdsSystem : public EngineSystem {
public:
    void BeginFrame() override;
};

}  // namespace platform::ads
