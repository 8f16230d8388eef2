#pragma once
// Turns this frame's touches into UI events: pointer down, up, click, drag begin, drag and drag end,
// sent to the top-most hit control (draw order is hit order: the last drawn is on top), for each
// finger on its own, so two fingers can hold gas and tap jump at once. Install it after the
// InputSystem; it also installs the canvas's render pass.
#include <map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class GameObject;
class Graphic;

class EventSystem : public EngineSystem {
public:
    EventSystem();
    ~EventSystem() override;
    static EventSystem* current();

    // A finger must move this far (screen pixels at 1080 lines; scaled with the screen) to drag.
    float dragThreshold = 10;
    bool sendEvents = true;  // false ignores every finger (a screen's input lock)

    // The top-most graphic that catches fingers at a screen point, or null.
    static Graphic* Raycast(Vec2 screenPoint);
    // Whether a finger is on a UI control now (fingerId −1: any finger).
    bool IsPointerOverGameObject(int fingerId = -1) const;
    // The event state of a held finger, or null.
    const PointerEventData* PointerOf(int fingerId) const;

    void BeginFrame() override;
    void SceneUnloading(Scene&) override;

    // Sends one finger's phases (normally from Input's touches; public for tools).
    void ProcessDown(int fingerId, Vec2 pos);
    void ProcessMove(int fingerId, Vec2 pos, Vec2 delta);
    void ProcessUp(int fingerId, Vec2 pos, bool canceled);

private:
    std::map<int, PointerEventData> pointers_;
    int passId_ = -1;
};

}  // namespace platform
