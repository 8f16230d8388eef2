#pragma once
// Timed routines as C++20 coroutines. A behaviour starts one with StartRoutine(); inside it waits with
//   co_await WaitForSeconds(1.5f);   // scaled game time: the race's pause stops it
//   co_await NextFrame();            // the next frame
//   co_await WaitForEndOfFrame();    // after this frame is drawn
//   co_await WaitForFixedUpdate();   // after the next physics step
//   co_await WaitUntil([&] { ... }); // checked once a frame
//   co_await OtherRoutine();         // runs it to its end first
// Take parameters by value: a reference would dangle once the caller returns.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace platform {

enum class WaitKind { None, Seconds, SecondsRealtime, Frame, EndOfFrame, FixedStep, Until };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;           // resume time for the seconds waits
        int frameAtSuspend = 0;     // frame waits resume in a later frame only
        int64_t stepAtSuspend = 0;  // physics-step waits resume after a later step only
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;   // owned: the routine this one awaits
        std::coroutine_handle<promise_type> parent;  // not owned
        std::exception_ptr error;

        ~promise_type();
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(h_); }
    bool Done() const { return !h_ || h_.done(); }
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

    // Awaiting a routine runs it as a child until it ends.
    bool await_ready() const noexcept { return Done(); }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

private:
    Handle h_;
};

namespace detail {
// Records a wait in the awaiting routine's promise.
struct WaitAwaiter {
    WaitKind kind;
    double value = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter WaitForSeconds(float seconds) { return {WaitKind::Seconds, seconds, {}}; }
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {WaitKind::SecondsRealtime, seconds, {}};
}
inline detail::WaitAwaiter NextFrame() { return {WaitKind::Frame, 0, {}}; }
inline detail::WaitAwaiter WaitForEndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
inline detail::WaitAwaiter WaitForFixedUpdate() { return {WaitKind::FixedStep, 0, {}}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitKind::Until, 0, std::move(condition)};
}

using RoutineId = uint64_t;

// Runs every started routine at its phase of the frame. Owners are behaviours (any stable pointer);
// a routine never outlives its owner's StopAll.
class RoutineRunner {
public:
    enum class Phase { FixedStep, Frame, EndOfFrame };

    // Runs the routine at once up to its first wait, like a general engine does.
    static RoutineId Start(const void* owner, Routine routine, std::string ownerName = {});
    static void Stop(const void* owner, RoutineId id);
    static void StopAll(const void* owner);
    static bool IsRunning(RoutineId id);
    static int CountFor(const void* owner);
    static int Count();
    static void Run(Phase phase);
    static void Clear();
};

}  // namespace platform
