#pragma once
// Touches (the mouse is touch 0), keys, the back key and vibration, as behaviours read them.
// Backends (SDL, the automation script, tests) feed events; the frame start turns them into this
// frame's state. Screen positions are pixels with the origin at the bottom left, y up.
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneManager.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Escape, Back, Left, Right, Up, Down, A, D, Space, N, H, P, F3, Return };

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    // Escape on the desktop, the back button on Android: went down in this frame.
    static bool BackKeyDown();
    static Vec2 mousePosition();  // the first touch's position, or the last one seen

    // Feeding, from backends. Events queue until the next frame starts.
    static void PointerDown(int fingerId, Vec2 screenPos);
    static void PointerMove(int fingerId, Vec2 screenPos);
    static void PointerUp(int fingerId, Vec2 screenPos);
    static void PointerCancel(int fingerId);
    static void KeyDown(Key k);
    static void KeyUp(Key k);

    // Frame start: queued events become this frame's touches and key edges.
    static void BeginFrame();
    static void Reset();
};

// Vibrates the device once. Without a vibrator it only counts, so tests can see it was asked.
class Vibration {
public:
    static void Vibrate();
    static int Count();
    static void SetBackend(std::function<void()> vibrate);
    static void Reset();
};

// Puts Input::BeginFrame at the very start of every frame; register it before the UI's system.
class InputSystem : public EngineSystem {
public:
    void BeginFrame() override { Input::BeginFrame(); }
};

}  // namespace platform
