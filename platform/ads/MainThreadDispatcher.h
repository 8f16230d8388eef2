#pragma once
// Tasks handed to the main thread from any thread. The ads system drains the queue once per frame
// at the start of the frame; a task queued while the queue drains runs in the next frame.
#include <functional>
#include <thread>

namespace platform {

class MainThreadDispatcher {
public:
    // From any thread.
    static void Enqueue(std::function<void()> task);
    static int PendingCount();

    // Main thread: runs the tasks queued so far, in order; returns how many ran. Does nothing
    // while held.
    static int Drain();
    // Tests hold the queue to see what waits in it; the frame's drain then runs nothing.
    static void SetHeld(bool held);
    static bool held();

    // The thread that drains (the first to call MarkMainThread or Drain).
    static void MarkMainThread();
    static bool IsMainThread();
    // Drops every queued task (a new run of the game).
    static void Clear();
};

}  // namespace platform
