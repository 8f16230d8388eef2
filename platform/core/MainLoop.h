#pragma once
// One frame, in this order:
//   input and UI events → physics steps due (each: FixedUpdate, physics step with contact calls,
//   routines waiting for a step) → Update → routines waiting a frame or seconds → LateUpdate →
//   render → routines waiting for the end of the frame → pending destroys → pending scene load.
namespace platform {

class MainLoop {
public:
    static void RunFrame(double unscaledDt);
    static void Reset();
};

// Screen cut-out insets: the pixels along each edge that a notch, a camera hole or rounded corners
// hide, as the platform reports them (none on the desktop unless asked for with --cutout).
struct ScreenInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScreenInsets&) const = default;
};

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int w, int h);
    static ScreenInsets cutout();
    static void SetCutout(ScreenInsets insets);  // negative values count as 0
};

class Application {
public:
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
};

}  // namespace platform
