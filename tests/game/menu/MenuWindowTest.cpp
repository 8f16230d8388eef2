// The leave dialog's Quit in a desktop window: as the phone's app goes to the background, the
// window goes down to the taskbar. Seen from the X server, which is told to iconify the window.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/device/Device.h"
#include "platform/render/Window.h"
#include "platform/testing/Harness.h"

// Last: X11's macros (None, Bool, Status) must not meet the game's headers.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace platform;
using platform::testing::Harness;

namespace {

TEST(MenuWindow, QuitSendsTheWindowDownToTheTaskbar) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display";
    Display* x = XOpenDisplay(nullptr);
    if (!x) GTEST_SKIP() << "the X display does not answer";
    // A window manager's view of the screen: iconify requests arrive as messages on the root.
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, False);

    Harness game({.headless = false});
    game.Start("Menu");
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!render::Window::IsOpen() || !SDL_GetWindowWMInfo(render::Window::sdlWindow(), &info) ||
        info.subsystem != SDL_SYSWM_X11) {
        XCloseDisplay(x);
        GTEST_SKIP() << "no X11 window";
    }
    const ::Window ours = info.info.x11.window;
    const Atom changeState = XInternAtom(x, "WM_CHANGE_STATE", False);
    auto iconifyAsked = [&] {
        XSync(x, False);
        bool asked = false;
        while (XPending(x) > 0) {
            XEvent e;
            XNextEvent(x, &e);
            asked |= e.type == ClientMessage && e.xclient.window == ours &&
                     e.xclient.message_type == changeState && e.xclient.data.l[0] == IconicState;
        }
        return asked;
    };

    game.RunSeconds(0.5);
    game.Back();
    game.RunFrames(2);
    EXPECT_FALSE(iconifyAsked());  // asking whether to leave is not leaving
    game.Tap("Quit");
    game.RunFrames(2);
    EXPECT_EQ(Device::MovedToBack(), 1);
    EXPECT_TRUE(iconifyAsked());
    XCloseDisplay(x);
}

}  // namespace
