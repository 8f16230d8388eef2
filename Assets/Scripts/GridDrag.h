#pragma once
// Tells a screen when a finger starts and stops dragging its grid (the scroll area on the same
// object moves the content; the screen decides the page turn when the drag ends).
#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"

namespace game {

class GridDrag : public platform::Component, public platform::IBeginDragHandler, public platform::IEndDragHandler {
public:
    std::function<void()> onBegin;
    std::function<void()> onEnd;

    void OnBeginDrag(platform::PointerEventData&) override {
        if (onBegin) onBegin();
    }
    void OnEndDrag(platform::PointerEventData&) override {
        if (onEnd) onEnd();
    }
};

}  // namespace game
