#pragma once
// Game time as the behaviours see it. The main loop drives it; everything else only reads it.
#include <cstdint>

namespace platform {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;  // 50 physics steps per second

    // Inside a physics step this is the step length, as behaviours expect.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();            // scaled game time since start-up, seconds
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float fixedTime();
    static float timeScale();
    // 0 stops physics steps and timed waits; frames go on.
    static void SetTimeScale(float scale);
    static int frameCount();
    static int64_t fixedStepCount();
    static bool inFixedStep();

    // Main loop only.
    static void BeginFrame(double unscaledDt);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
};

}  // namespace platform
