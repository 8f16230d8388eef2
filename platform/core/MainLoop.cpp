/*
 * Advances the whole game by one frame and holds the process-wide screen size, cut-out insets and
 * quit flag. Frame time is saved in an accumulator and spent in equal physics steps, after which
 * the per-frame calls run once. Behaviours come from the list SceneManager keeps, and what they
 * queue for destruction is freed between phases. A scene load comes last, when no loop here is
 * still walking that list.
 */
#include "platform/core/MainLoop.h"

#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

double g_accumulator = 0;
int g_width = 1920, g_height = 1080;
ScreenInsets g_cutout;
bool g_quit = false;

bool Live(Component* c) {
    return c && c->isActiveAndEnabled() && !c->gameObject().IsPendingDestroy();
}

// Start runs once, before a component's first step or frame call; components made by a Start are
// started in the same pass.
void RunStarts() {
    for (size_t i = 0; i < SceneManager::Ticking().size(); ++i) {
        Component* c = SceneManager::Ticking()[i];
        if (Live(c) && c->awoken && !c->started) {
            c->started = true;
            c->Start();
        }
    }
}

// The length is taken once, so a component added during the pass waits for a later one. Slots
// nulled by Unregister fail the Live test.
template <class F>
void ForEachLive(F&& call) {
    size_t n = SceneManager::Ticking().size();
    for (size_t i = 0; i < n && i < SceneManager::Ticking().size(); ++i) {
        Component* c = SceneManager::Ticking()[i];
        if (Live(c) && c->started) call(*c);
    }
}

}  // namespace

void MainLoop::RunFrame(double unscaledDt) {
    Time::BeginFrame(unscaledDt);
    // A copy is walked, so a system may add or remove systems from inside its own call.
    for (EngineSystem* s : std::vector<EngineSystem*>(SceneManager::Systems())) s->BeginFrame();
    SceneManager::ProcessDestroys();

    g_accumulator += static_cast<double>(Time::deltaTime());
    constexpr double step = Time::kFixedDeltaTime;
    // The tolerance lets a step run when rounding leaves the sum a hair short. If the step were
    // 0.02, a saved 0.05 would give two steps and carry 0.01 into the next frame.
    while (g_accumulator >= step - 1e-9) {
        g_accumulator -= step;
        Time::BeginFixedStep();
        RunStarts();
        ForEachLive([](Component& c) { c.FixedUpdate(); });
        for (EngineSystem* s : std::vector<EngineSystem*>(SceneManager::Systems())) s->FixedStep(Time::kFixedDeltaTime);
        RoutineRunner::Run(RoutineRunner::Phase::FixedStep);
        Time::EndFixedStep();
        SceneManager::ProcessDestroys();
        if (SceneManager::LoadPending()) break;  // the rest of the frame belongs to the old scene anyway
    }

    // Needed again here, since this frame may have had no step, or its steps may have made
    // components. One made during Update is not started before LateUpdate, so it gets neither call
    // until the next frame.
    RunStarts();
    ForEachLive([](Component& c) { c.Update(); });
    RoutineRunner::Run(RoutineRunner::Phase::Frame);
    SceneManager::ProcessDestroys();
    ForEachLive([](Component& c) { c.LateUpdate(); });
    for (EngineSystem* s : std::vector<EngineSystem*>(SceneManager::Systems())) s->AfterLateUpdate();
    SceneManager::ProcessDestroys();
    for (EngineSystem* s : std::vector<EngineSystem*>(SceneManager::Systems())) s->Render();
    RoutineRunner::Run(RoutineRunner::Phase::EndOfFrame);
    SceneManager::ProcessDestroys();
    SceneManager::CompactComponents();
    SceneManager::ApplyPendingLoad();
}

void MainLoop::Reset() {
    g_accumulator = 0;
    Time::Reset();
}

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::SetSize(int w, int h) {
    g_width = w > 0 ? w : 1;
    g_height = h > 0 ? h : 1;
}

ScreenInsets Screen::cutout() { return g_cutout; }
void Screen::SetCutout(ScreenInsets i) {
    auto pos = [](int v) { return v > 0 ? v : 0; };
    g_cutout = {pos(i.left), pos(i.top), pos(i.right), pos(i.bottom)};
}

void Application::Quit() { g_quit = true; }
bool Application::QuitRequested() { return g_quit; }
void Application::ResetQuit() { g_quit = false; }

}  // namespace platform
