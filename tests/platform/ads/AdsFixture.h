/*
 * Drives the engine by hand. The platform's state is static and outlives a test, so SetUp clears
 * it before registering the member systems, and TearDown unhooks them before they are destroyed.
 * In between, a test builds a scene with Load, acts with Tap, and lets time pass with Frame and
 * the helpers built on it. The helpers run frames only when called, so timings count in frames,
 * not in wall-clock time.
 */
#pragma once
// A headless frame loop with input, UI events and the ads system, a fresh ads service, and a
// temporary settings store, driven at a fixed 60 frames a second.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdsSystem.h"
#include "platform/ads/DesktopAds.h"
#include "platform/ads/MainThreadDispatcher.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Routine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiQuery.h"

class AdsFixture : public ::testing::Test {
protected:
    platform::InputSystem input;
    platform::EventSystem events;
    platform::ads::AdsSystem adsSystem;
    int nextFinger = 1;

    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::SceneManager::Shutdown(true);
        platform::RoutineRunner::Clear();
        platform::MainLoop::Reset();
        platform::Input::Reset();
        platform::Device::Reset();
        platform::Device::OverrideMemoryMB(4096);
        platform::Log::Clear();
        platform::Screen::SetSize(1920, 1080);
        platform::ads::Reset();
        platform::MainThreadDispatcher::MarkMainThread();
        // The manager is handed pointers to members of the fixture, so each must be removed again
        // in TearDown.
        platform::SceneManager::AddSystem(&input);
        platform::SceneManager::AddSystem(&events);
        platform::SceneManager::AddSystem(&adsSystem);
        // mkdtemp fills in the six X's in place, so it needs a writable string; each test gets a
        // directory of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "brum-ads-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        store_ = platform::SettingsStore::Open(dir_);
        platform::PlayerPrefs::Use(store_.get());
    }
    void TearDown() override {
        platform::SceneManager::Shutdown(true);
        platform::RoutineRunner::Clear();
        platform::ads::Reset();
        platform::SceneManager::RemoveSystem(&adsSystem);
        platform::SceneManager::RemoveSystem(&events);
        platform::SceneManager::RemoveSystem(&input);
        platform::Device::Reset();
        // The preferences let go of the raw pointer before the store behind it is destroyed.
        platform::PlayerPrefs::Use(nullptr);
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static void Frame() { platform::MainLoop::RunFrame(1.0 / 60.0); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Rounds to the nearest whole frame: 2.9 s is 174 frames.
    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // Runs frames until `done`; false when `maxSeconds` went by first.
    static bool Until(const std::function<bool()>& done, double maxSeconds) {
        // The condition is checked before each frame and once more after the last, so an answer
        // already there costs no frame and one on the final frame still counts.
        for (int i = 0; i < static_cast<int>(maxSeconds * 60 + 0.5); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    static void Load(const std::string& name, std::function<void(platform::Scene&)> build) {
        platform::SceneManager::Register(name, std::move(build));
        platform::SceneManager::LoadScene(name);
        Frame();
    }
    static platform::GameObject* Find(const std::string& name) {
        if (auto* g = platform::SceneManager::ActiveScene().FindByPath(name, false)) return g;
        return platform::SceneManager::PersistentScene().FindByPath(name, false);
    }
    // False for a missing object as well as a hidden one.
    static bool Shown(const std::string& name) {
        auto* g = Find(name);
        return g && platform::ui::IsShown(*g);
    }
    // Presses the screen point, not the object, so whatever lies on top there takes the tap. It
    // uses up two frames, and a failed ASSERT leaves only this helper, not the test.
    void Tap(const std::string& name) {
        auto* g = Find(name);
        ASSERT_NE(g, nullptr) << name;
        auto p = platform::ui::ScreenPointOf(*g);
        ASSERT_TRUE(p.has_value()) << name;
        int f = nextFinger++;
        platform::Input::PointerDown(f, *p);
        Frame();
        platform::Input::PointerUp(f, *p);
        Frame();
    }
    static bool Logged(const std::string& line) {
        for (const auto& l : platform::Log::Lines())
            if (l == line) return true;
        return false;
    }
    static int LoggedStartingWith(const std::string& prefix) {
        int n = 0;
        for (const auto& l : platform::Log::Lines())
            if (l.rfind(prefix, 0) == 0) ++n;
        return n;
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<platform::SettingsStore> store_;
};
