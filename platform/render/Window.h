#pragma once
// The game's window, or none. Windowed: a resizable SDL window (HiDPI aware), an accelerated renderer
// with vsync where available, else software. Headless: no window at all; a software renderer on a
// surface the size of Screen is made only when a screenshot is taken.
#include <string>

#include "platform/render/Letterbox.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform::render {

struct WindowOptions {
    bool headless = true;
    bool fullscreen = false;
    int width = 1280, height = 720;  // window points
    int headlessWidth = 1920, headlessHeight = 1080;  // the screen of a headless run, in pixels
    std::string title = "Brumbleton 2";
    bool vsync = true;
    bool preferSoftware = false;  // benchmarks compare the two
};

class Window {
public:
    // Headless: sets Screen to headlessWidth × headlessHeight and opens nothing. Windowed: false when SDL cannot make
    // a window (the caller may fall back to headless).
    static bool Open(const WindowOptions& options);
    static void Close();
    static bool IsOpen();      // a real window exists
    static bool headless();
    // SDL events → Input (fingers, mouse as finger 0, keys, back), resizes → Screen, close → Quit.
    // Call before the frame starts (WindowSystem does it in BeginFrame).
    static void PumpEvents();
    // Draws the frame into the window and shows it; nothing when headless.
    static void Present();
    // Sends the window to the taskbar, as the phone sends the app to the background; nothing when
    // headless.
    static void Minimise();
    static Viewport viewport();
    static SDL_Renderer* renderer();  // null when headless
    static SDL_Window* sdlWindow();
    static bool accelerated();
    static std::string rendererName();
    // The share of the screen's resolution the world is drawn at: full on a graphics driver; on a
    // renderer that draws on the processor (SDL's software one, or OpenGL on Mesa's llvmpipe),
    // which pays per pixel of every layer, the world gets a quarter of 1920 × 1080's pixels
    // whatever the screen's shape. BRUM_WORLD_RESOLUTION (0.25 … 1) overrides it.
    static float WorldResolutionFor(bool drawsOnCpu, int width, int height);
    static bool DrawsOnCpu();
    // An OpenGL renderer (by SDL's name for it) whose driver rasterises on the processor, as Mesa's
    // llvmpipe does: it pays per pixel like the software one. Asks the current GL context.
    static bool GlDrawsOnCpu(const std::string& rendererName);

private:
    static void TrimTextures();
};

}  // namespace platform::render
