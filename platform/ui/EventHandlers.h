#pragma once
// Behaviours on UI objects implement these to hear fingers. The event goes to the top-most hit
// object, or the nearest ancestor of it that implements the handler, to every live component there.
#include "platform/ui/PointerEventData.h"

namespace platform {

struct IEventHandler {
    virtual ~IEventHandler() = default;
};
struct IPointerDownHandler : virtual IEventHandler {
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler : virtual IEventHandler {
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Down and up on the same object, without a drag in between.
struct IPointerClickHandler : virtual IEventHandler {
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler : virtual IEventHandler {
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler : virtual IEventHandler {
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler : virtual IEventHandler {
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace platform
