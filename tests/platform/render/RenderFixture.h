#pragma once
// Headless scenes for drawing tests. The asset folder is a temporary one this program fills itself
// (a small manifest and pictures, and the game's fonts), set before anything reads it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"

namespace rendertest {

std::filesystem::path AssetDir();  // the temporary asset folder (made on first use)

}  // namespace rendertest

class RenderFixture : public ::testing::Test {
protected:
    platform::InputSystem input;
    void SetUp() override {
        rendertest::AssetDir();
        platform::Log::SetEcho(false);
        platform::SceneManager::Shutdown(true);
        platform::MainLoop::Reset();
        platform::Input::Reset();
        platform::Log::Clear();
        platform::Screen::SetSize(1920, 1080);
        platform::SceneManager::AddSystem(&input);
    }
    void TearDown() override {
        platform::SceneManager::Shutdown(true);
        platform::SceneManager::RemoveSystem(&input);
        platform::Screen::SetSize(1920, 1080);
    }
    static void Frame() { platform::MainLoop::RunFrame(1.0 / 60.0); }
    static void Load(std::function<void(platform::Scene&)> build) {
        platform::SceneManager::Register("RenderTest", std::move(build));
        platform::SceneManager::LoadScene("RenderTest");
        Frame();
    }
};
