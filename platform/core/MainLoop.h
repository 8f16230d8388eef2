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

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int w, int h);
};

class Application {
public:
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
};

}  // namespace platform
