/*
 * Keeps the game's clocks in one shared state. BeginFrame advances scaled and unscaled time;
 * BeginFixedStep and EndFixedStep bracket a physics step, during which time() and timeAsDouble()
 * read the fixed clock instead.
 */
#include "platform/time/Time.h"

namespace platform {
namespace {
struct State {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    double dt = 0, unscaledDt = 0;
    float scale = 1;
    int frames = 0;
    int64_t steps = 0;
    bool inFixed = false;
} g;
}  // namespace

float Time::deltaTime() { return g.inFixed ? kFixedDeltaTime : static_cast<float>(g.dt); }
float Time::unscaledDeltaTime() { return static_cast<float>(g.unscaledDt); }
float Time::time() { return static_cast<float>(g.inFixed ? g.fixedTime : g.time); }
double Time::timeAsDouble() { return g.inFixed ? g.fixedTime : g.time; }
float Time::unscaledTime() { return static_cast<float>(g.unscaledTime); }
double Time::unscaledTimeAsDouble() { return g.unscaledTime; }
float Time::fixedTime() { return static_cast<float>(g.fixedTime); }
float Time::timeScale() { return g.scale; }
void Time::SetTimeScale(float scale) { g.scale = scale < 0 ? 0 : scale; }
int Time::frameCount() { return g.frames; }
int64_t Time::fixedStepCount() { return g.steps; }
bool Time::inFixedStep() { return g.inFixed; }

void Time::BeginFrame(double unscaledDt) {
    // A long hitch (debugger, window drag) must not become a burst of physics steps.
    if (unscaledDt > 1.0 / 3.0) unscaledDt = 1.0 / 3.0;
    ++g.frames;
    g.unscaledDt = unscaledDt;
    // At scale 0.5 a one-second hitch, cut to 1/3 s above, adds 1/6 s to game time and 1/3 s to
    // unscaled time.
    g.dt = unscaledDt * g.scale;
    g.unscaledTime += unscaledDt;
    g.time += g.dt;
}
void Time::BeginFixedStep() {
    g.inFixed = true;
    g.fixedTime += kFixedDeltaTime;
    ++g.steps;
}
void Time::EndFixedStep() { g.inFixed = false; }
// Also puts the scale back to 1 and leaves any physics step in progress.
void Time::Reset() { g = State{}; }

}  // namespace platform
