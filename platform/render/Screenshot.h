#pragma once
// Pictures of the current frame (world + canvas), windowed or headless alike.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/Math.h"

namespace platform::render {

struct FrameImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first, 4 bytes a pixel
    // Pixel at a screen point (origin bottom-left, y up); transparent black outside.
    Color At(int x, int y) const;
    bool SavePng(const std::filesystem::path& path) const;
    static FrameImage LoadPng(const std::filesystem::path& path);  // empty when unreadable
};

// Renders the current frame and reads it back. Headless: into an off-screen software renderer of
// Screen::width() × Screen::height().
FrameImage CaptureFrame();
// Renders the current frame into a PNG; false (and a log line) when it cannot be written.
bool SaveScreenshot(const std::filesystem::path& path);

}  // namespace platform::render
