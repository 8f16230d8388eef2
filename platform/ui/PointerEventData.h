#pragma once
// One finger's event as handlers see it. Positions are screen pixels (origin bottom-left, y up).
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class GameObject;

struct PointerEventData {
    int fingerId = 0;        // the mouse is finger 0
    Vec2 position;           // now
    Vec2 delta;              // since the last event of this finger
    Vec2 pressPosition;      // where the finger went down
    bool dragging = false;
    bool eligibleForClick = true;
    Handle<GameObject> pointerEnter;  // what the finger is over now (the hit object)
    Handle<GameObject> pointerPress;  // the object that took the pointer down
    Handle<GameObject> pointerDrag;   // the object receiving drag events
    bool used = false;
    void Use() { used = true; }
};

}  // namespace platform
