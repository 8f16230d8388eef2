/*
 * Gives each test an empty world with two systems and helpers that turn gestures into frames.
 * Set-up clears the static state an earlier test may have left, then registers input ahead of
 * events. Tear-down closes the scenes first and then takes the systems out, because the scene
 * manager was handed pointers to members that die with the fixture. Tests build with Load, look up
 * with Get and touch with Tap or Drag, which run a frame after each change of input.
 */
#pragma once
// A headless scene with the input and UI event systems, driven through the real main loop.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiQuery.h"

class UiFixture : public ::testing::Test {
protected:
    platform::InputSystem input;
    platform::EventSystem events;
    // Each Tap or Drag takes a new id, so no two of them share a finger.
    int nextFinger = 1;

    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::SceneManager::Shutdown(true);
        platform::MainLoop::Reset();
        platform::Input::Reset();
        platform::Log::Clear();
        platform::Screen::SetSize(1920, 1080);
        platform::SceneManager::AddSystem(&input);
        platform::SceneManager::AddSystem(&events);
    }
    void TearDown() override {
        platform::SceneManager::Shutdown(true);
        platform::SceneManager::RemoveSystem(&events);
        platform::SceneManager::RemoveSystem(&input);
        platform::Screen::SetSize(1920, 1080);
    }
    static void Frame() { platform::MainLoop::RunFrame(1.0 / 60.0); }
    static void Load(std::function<void(platform::Scene&)> build) {
        platform::SceneManager::Register("UiTest", std::move(build));
        platform::SceneManager::LoadScene("UiTest");
        Frame();
    }
    static platform::GameObject& Get(const std::string& name) {
        auto* g = platform::SceneManager::ActiveScene().FindByPath(name, true);
        if (!g) throw std::runtime_error("no " + name);
        return *g;
    }
    // The optional is dereferenced unchecked, so the object must have a place on screen.
    static platform::Vec2 Centre(const std::string& name) { return *platform::ui::ScreenPointOf(Get(name)); }
    void Tap(platform::Vec2 p) {
        int f = nextFinger++;
        platform::Input::PointerDown(f, p);
        Frame();
        platform::Input::PointerUp(f, p);
        Frame();
    }
    void Tap(const std::string& name) { Tap(Centre(name)); }
    // A held finger moved by `delta` screen pixels over `steps` frames, then lifted.
    void Drag(platform::Vec2 from, platform::Vec2 delta, int steps = 10) {
        int f = nextFinger++;
        platform::Input::PointerDown(f, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the division from being done in integers, which would leave the
            // finger at `from` until the last step.
            platform::Input::PointerMove(f, from + delta * (static_cast<float>(i) / steps));
            Frame();
        }
        platform::Input::PointerUp(f, from + delta);
        Frame();
    }
};
