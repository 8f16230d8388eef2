/*
 * Owns the SDL window, its renderer and the vibration device, and connects them to input, screen
 * size and drawing. One shared state struct holds the handles: Open() fills it and Close() takes
 * it apart again, users before what they use. In a frame, PumpEvents() first turns SDL events into
 * pointer and key calls, then Present() draws the scene inside the letterboxed viewport and lets
 * old textures go some frames after a scene load. A headless run sets only the screen size and
 * leaves window and renderer null, so both of those calls return without drawing or polling.
 */
#include "platform/render/Window.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL.h>
#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
// Defined only for address-sanitizer builds that have the leak checker's header; elsewhere
// DriverAllocations is an empty struct.
#define BRUM_DRIVER_ALLOCATIONS_IGNORED 1
#endif

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/DrawContext.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/TextureCache.h"

namespace platform::render {
namespace {

// Outside Open() and Close(), the window and the renderer are either both set or both null.
struct State {
    bool headless = true;
    SDL_Window* win = nullptr;
    SDL_Renderer* ren = nullptr;
    SDL_Haptic* haptic = nullptr;
    Viewport vp{0, 0, 1920, 1080};
    bool accelerated = false;
    bool drawsOnCpu = false;  // the software renderer, or OpenGL drawn by the processor (Mesa's llvmpipe)
    std::string rendererName = "none";
    // SDL's finger id to the pointer id Input knows it by. Pointer ids start at 1 because 0 is the
    // mouse.
    std::map<SDL_FingerID, int> fingers;
    int nextFinger = 1;
    // True between a left press passed to Input and its release.
    bool mouseDown = false;
    bool iconPending = false;
} g;


void UpdateViewport() {
    if (!g.ren) return;
    int w = 0, h = 0;
    // The output size is in pixels and is preferred; the window size in points stands in when the
    // renderer reports none.
    if (SDL_GetRendererOutputSize(g.ren, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(g.win, &w, &h);
    g.vp = Letterbox::FitRange(w, h);
    // Screen gets the size of the letterboxed area, not of the whole window, so the bars are no
    // part of it.
    Screen::SetSize(g.vp.w, g.vp.h);
}

// Window points to output pixels (HiDPI screens have more pixels than points).
Vec2 PointToPixel(float x, float y) {
    // For a window of 1280 × 720 points with an output of 2560 × 1440 pixels, point (100, 50)
    // becomes pixel (200, 100). The starting values of 1 and the tests below keep the division
    // from meeting a zero.
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(g.win, &ww, &wh);
    SDL_GetRendererOutputSize(g.ren, &ow, &oh);
    return {x * ow / static_cast<float>(ww > 0 ? ww : 1), y * oh / static_cast<float>(wh > 0 ? wh : 1)};
}

Vec2 MouseToScreen(int x, int y) { return Letterbox::WindowToScreen(g.vp, PointToPixel(static_cast<float>(x), static_cast<float>(y))); }

// SDL gives finger positions as fractions of the window, 0 to 1, so they scale by the output size
// directly and need no step through points.
Vec2 FingerToScreen(float nx, float ny) {
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(g.ren, &ow, &oh);
    return Letterbox::WindowToScreen(g.vp, {nx * ow, ny * oh});
}

// Leaves `out` untouched when it returns false, so callers must test the result before reading the
// key. Scancodes name physical positions: A and D stay under the same fingers on any keyboard
// layout.
bool MapKey(SDL_Scancode sc, Key& out) {
    switch (sc) {
        case SDL_SCANCODE_ESCAPE: out = Key::Escape; return true;
        case SDL_SCANCODE_AC_BACK: out = Key::Back; return true;
        case SDL_SCANCODE_LEFT: out = Key::Left; return true;
        case SDL_SCANCODE_RIGHT: out = Key::Right; return true;
        case SDL_SCANCODE_UP: out = Key::Up; return true;
        case SDL_SCANCODE_DOWN: out = Key::Down; return true;
        case SDL_SCANCODE_A: out = Key::A; return true;
        case SDL_SCANCODE_D: out = Key::D; return true;
        case SDL_SCANCODE_SPACE: out = Key::Space; return true;
        case SDL_SCANCODE_N: out = Key::N; return true;
        case SDL_SCANCODE_H: out = Key::H; return true;
        case SDL_SCANCODE_P: out = Key::P; return true;
        case SDL_SCANCODE_F3: out = Key::F3; return true;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: out = Key::Return; return true;
        default: return false;
    }
}

// Every failure here is silent and registers no backend: the game runs on without vibration.
void OpenHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    if (SDL_NumHaptics() <= 0) return;
    g.haptic = SDL_HapticOpen(0);
    if (!g.haptic) return;
    if (SDL_HapticRumbleInit(g.haptic) != 0) {
        SDL_HapticClose(g.haptic);
        g.haptic = nullptr;
        return;
    }
    // The device is looked up at each call, not captured. The rumble runs at 0.75 strength for 300
    // milliseconds.
    Vibration::SetBackend([] {
        if (g.haptic) SDL_HapticRumblePlay(g.haptic, 0.75f, 300);
    });
}

void SetIcon() {
    // Asked first because Find() would log a line and make a magenta placeholder for a missing
    // icon.
    if (!Sprite::Exists("app/icon")) return;
    SDL_Surface* icon = TextureCache::LoadSurface(Sprite::Find("app/icon"));
    if (!icon) return;
    SDL_SetWindowIcon(g.win, icon);
    // SDL keeps its own copy of the icon.
    SDL_FreeSurface(icon);
}

// The display's drivers keep what they allocate in the window's calls until they are unloaded at
// exit, where the leak checker can no longer name them to match its suppressions.
struct DriverAllocations {
#ifdef BRUM_DRIVER_ALLOCATIONS_IGNORED
    // Leak tracking stays off on this thread until the object goes out of scope, which is the end
    // of the function that declares it.
    __lsan::ScopedDisabler disabler;
#endif
};

}  // namespace

bool Window::Open(const WindowOptions& o) {
    // Opening again replaces the previous window. Each failure below also returns to the headless
    // state, with the video subsystem released, so the caller can try something else.
    Close();
    g.headless = o.headless;
    if (o.headless) {
        Screen::SetSize(o.headlessWidth, o.headlessHeight);
        // Read back from Screen, so the viewport agrees with the size Screen actually holds.
        g.vp = {0, 0, Screen::width(), Screen::height()};
        return true;
    }
    [[maybe_unused]] DriverAllocations ignored;
    // Hints must come before the calls that read them: starting video, making the renderer and
    // creating textures. This one makes Android's back button arrive as a key event, which
    // MapKey() turns into Key::Back, instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Linear filtering is the default for textures created later.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The software renderer shows its picture straight in the window: no OpenGL upload behind it
    // (on a machine whose OpenGL is itself drawn by the processor that doubled the cost).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Fingers come as finger events; the synthetic mouse from a finger is ignored by its `which`.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
        g.headless = true;
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int width = o.width > 0 ? o.width : 1280, height = o.height > 0 ? o.height : 720;
    if (o.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Opened at the desktop's size: with no window manager to grow it (a bare X server) the
        // window would keep its first size while SDL reports the desktop's, and draw only a part.
        SDL_Rect desk{};
        if (SDL_GetDisplayBounds(0, &desk) == 0 && desk.w > 0 && desk.h > 0) {
            width = desk.w;
            height = desk.h;
        }
    }
    g.win = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!g.win) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        g.headless = true;
        return false;
    }
    if (!o.preferSoftware)
        g.ren = SDL_CreateRenderer(g.win, -1, SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    // Reached with a null renderer either because software was asked for or because the
    // accelerated one could not be made.
    if (!g.ren) g.ren = SDL_CreateRenderer(g.win, -1, SDL_RENDERER_SOFTWARE);
    if (!g.ren) {
        Log::Error(std::string("cannot make a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(g.win);
        g.win = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        g.headless = true;
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(g.ren, &info) == 0) {
        g.accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        g.rendererName = info.name ? info.name : "?";
    }
    // This must follow the renderer's creation: the check asks the current OpenGL context, and
    // there is none before that.
    g.drawsOnCpu = !g.accelerated || Window::GlDrawsOnCpu(g.rendererName);
    // Said once a window: which renderer draws, so a slow machine's report says it.
    Log::Info(g.accelerated ? "render: the accelerated renderer \"" + g.rendererName + "\" draws the game" +
                                  (g.drawsOnCpu ? " (its OpenGL drawn by the processor)" : "")
                            : "render: the software renderer draws the game (no accelerated one here)");
    UpdateViewport();
    // The icon's picture is decoded after the first frame is up, not before it.
    g.iconPending = true;
    OpenHaptics();
    PictureDecoder::Start();
    return true;
}

void Window::Close() {
    [[maybe_unused]] DriverAllocations ignored;
    if (g.haptic) {
        // Removed before the device is closed, so a later vibration request cannot reach the
        // closed handle.
        Vibration::SetBackend(nullptr);
        SDL_HapticClose(g.haptic);
        g.haptic = nullptr;
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    PictureDecoder::Stop();
    if (g.ren) {
        // The cached textures belong to this renderer and must go before it. Left in the cache,
        // their pointers would dangle, and a new renderer at the same address would find them.
        TextureCache::Forget(g.ren);
        SDL_DestroyRenderer(g.ren);
        g.ren = nullptr;
    }
    // Each handle is tested and then nulled, so a repeated Close() skips what is already gone, and
    // the subsystem is released once for each successful start.
    if (g.win) {
        SDL_DestroyWindow(g.win);
        g.win = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    // Touches and a held button do not carry over to the next window: their later move and release
    // events find no match and are dropped.
    g.fingers.clear();
    g.mouseDown = false;
    g.headless = true;
    g.accelerated = false;
    g.rendererName = "none";
}

void Window::Minimise() {
    if (g.win) SDL_MinimizeWindow(g.win);
}

bool Window::IsOpen() { return g.win != nullptr && g.ren != nullptr; }
bool Window::headless() { return g.headless; }
Viewport Window::viewport() { return g.vp; }
SDL_Renderer* Window::renderer() { return g.ren; }
SDL_Window* Window::sdlWindow() { return g.win; }
bool Window::accelerated() { return g.accelerated; }
std::string Window::rendererName() { return g.rendererName; }

void Window::PumpEvents() {
    [[maybe_unused]] DriverAllocations ignored;
    if (!IsOpen()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT:
                // Both events may come for one resize; the viewport is simply worked out again
                // from the current size.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    UpdateViewport();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                g.mouseDown = true;
                Input::PointerDown(0, MouseToScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Only drags are passed on; a mouse moving with no button held tells Input
                // nothing.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !g.mouseDown) break;
                Input::PointerMove(0, MouseToScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                // A release whose press was never passed on is dropped, so Input does not see an
                // up without a down.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !g.mouseDown) break;
                g.mouseDown = false;
                Input::PointerUp(0, MouseToScreen(e.button.x, e.button.y));
                break;
            case SDL_FINGERDOWN: {
                // Each touch gets a fresh number, even when SDL reuses the finger id of an earlier
                // one.
                int id = g.nextFinger++;
                g.fingers[e.tfinger.fingerId] = id;
                Input::PointerDown(id, FingerToScreen(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERMOTION:
                // Motion of a finger whose press was not recorded is ignored.
                if (auto it = g.fingers.find(e.tfinger.fingerId); it != g.fingers.end())
                    Input::PointerMove(it->second, FingerToScreen(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                if (auto it = g.fingers.find(e.tfinger.fingerId); it != g.fingers.end()) {
                    Input::PointerUp(it->second, FingerToScreen(e.tfinger.x, e.tfinger.y));
                    g.fingers.erase(it);
                }
                break;
            case SDL_KEYDOWN: {
                Key k;
                // Auto-repeat is filtered out, so holding a key gives one KeyDown until it is
                // released.
                if (!e.key.repeat && MapKey(e.key.keysym.scancode, k)) Input::KeyDown(k);
                break;
            }
            case SDL_KEYUP: {
                Key k;
                if (MapKey(e.key.keysym.scancode, k)) Input::KeyUp(k);
                break;
            }
            default: break;
        }
    }
}

void Window::Present() {
    [[maybe_unused]] DriverAllocations ignored;
    if (!IsOpen()) return;
    SDL_RenderSetViewport(g.ren, nullptr);
    SDL_RenderSetClipRect(g.ren, nullptr);
    // Black is what the letterbox bars show, since the frame is drawn only inside the viewport set
    // next.
    SDL_SetRenderDrawColor(g.ren, 0, 0, 0, 255);
    SDL_RenderClear(g.ren);
    // From here on, drawing coordinates start at the top left of the letterboxed area, which is
    // why the context gets only its width and height.
    SDL_Rect vp{g.vp.x, g.vp.y, g.vp.w, g.vp.h};
    SDL_RenderSetViewport(g.ren, &vp);
    DrawContext dc(g.ren, g.vp.w, g.vp.h);
    dc.worldResolution = WorldResolutionFor(g.drawsOnCpu, g.vp.w, g.vp.h);
    RenderPipeline::DrawFrame(dc);
    SDL_RenderSetClipRect(g.ren, nullptr);
    SDL_RenderPresent(g.ren);
    if (g.iconPending) {
        // Cleared before the attempt, so a missing or unreadable icon is tried once and not on
        // every frame.
        g.iconPending = false;
        SetIcon();
    }
    TrimTextures();
}

float Window::WorldResolutionFor(bool drawsOnCpu, int width, int height) {
    // The override wins on any renderer, but only within its range: "0.5" is used, while "2" or
    // text that reads as 0 falls through to the calculation.
    if (const char* v = SDL_getenv("BRUM_WORLD_RESOLUTION")) {
        const float f = static_cast<float>(SDL_atof(v));
        if (f >= 0.25f && f <= 1) return f;
    }
    if (!drawsOnCpu || width <= 0 || height <= 0) return 1.f;
    // The same number of world pixels whatever the screen's shape: a quarter of 1920 × 1080.
    const float f = 0.5f * std::sqrt(1920.f * 1080.f / (static_cast<float>(width) * static_cast<float>(height)));
    // 1920 × 1080 gives 0.5, 3840 × 2160 gives 0.25 and 960 × 540 gives 1. Smaller sizes stay at
    // 1, so the world is never drawn larger than the screen; beyond 3840 × 2160 the floor of 0.25
    // lets the pixel count grow again.
    return std::clamp(f, 0.25f, 1.f);
}

// An OpenGL renderer whose driver rasterises on the processor pays per pixel like the software one.
bool Window::GlDrawsOnCpu(const std::string& rendererName) {
    // Matches at the start of the name only, so "opengl", "opengles" and "opengles2" all pass,
    // while other backends return before any OpenGL call.
    if (rendererName.rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // Fetched through SDL at run time, so no OpenGL header or library is needed to build. If the
    // function or its answer is missing, the renderer counts as a graphics driver.
    auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = glGetString ? glGetString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string n(reinterpret_cast<const char*>(name));
    // A substring test, because drivers put versions and other details around the name.
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (n.find(cpu) != std::string::npos) return true;
    return false;
}

bool Window::DrawsOnCpu() { return g.drawsOnCpu; }

void Window::TrimTextures() {
    // A few frames into a new screen, the pictures only earlier screens drew are let go. The
    // decoder helps the first screen only (the launch): a later race would hold its every layer
    // decoded at once.
    static int seenLoads = -1;
    static unsigned since = 0;
    static int framesLeft = 0;
    // The first call always counts as a load, as seenLoads starts at -1. The call that notices a
    // load sets the countdown to 3, the next two bring it to 1, and the one after that trims.
    // Another load in between starts the count again with a newer frame, so pictures of the screen
    // just skipped can go too.
    if (SceneManager::LoadCount() != seenLoads) {
        seenLoads = SceneManager::LoadCount();
        since = TextureCache::Frame();
        framesLeft = 3;
    } else if (framesLeft > 0 && --framesLeft == 0) {
        // Textures drawn in the frame noted at the load, or later, are kept.
        TextureCache::DropUnusedSince(g.ren, since);
        PictureDecoder::Arm(false);
        PictureDecoder::DropUntaken();
    }
}

}  // namespace platform::render
