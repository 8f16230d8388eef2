/*
 * Turns actions on named controls into pointer and key events for Input and moves the game on
 * through the one GameRuntime it owns. An action finds its object, checks that it is shown and
 * that its centre is on screen, sends the event and then runs a frame so the game can react to it.
 * Finger ids come from nextFinger_ and are not reused; those left down by Press stay in
 * heldFingers_ until Release. Waits are counted in frames of 1/fps, not in real time.
 */
#include "platform/testing/Harness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "platform/clock/FixedClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/UiProbe.h"

namespace platform::testing {

namespace {
// Frames in that much game time; out-of-range times (NaN, 1e20) must not overflow the count.
long long FrameCount(double seconds, int fps) {
    // Written as a negation so that NaN, which compares false with everything, gives no frames
    // just as zero and negative times do.
    if (!(seconds > 0)) return 0;
    // A quarter second at 60 fps gives 15 frames. A time of 1e20 is cut to 1e9 seconds, or 6e10
    // frames: too many for an int, but not for a long long.
    return std::llround(std::min(seconds, 1e9) * fps);
}

// mkdtemp creates the folder and writes its real name over the six X's, so it needs a writable
// buffer, and the same string is then the path to return.
std::filesystem::path MakeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "brum-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw HarnessError("cannot make a temporary data folder");
    return tmpl;
}
}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
    dataDir_ = options_.dataDir;
    if (dataDir_.empty()) {
        dataDir_ = MakeTempDir();
        ownsDataDir_ = true;
    }
    RuntimeOptions ro;
    ro.headless = options_.headless;
    ro.fullscreen = options_.fullscreen;
    ro.physicsDebug = options_.physicsDebug;
    ro.dataDir = dataDir_;
    ro.seed = options_.seed;
    // An empty string leaves the optional unset, which asks for no fixed clock, instead of passing
    // on a date that cannot be read.
    if (!options_.clock.empty()) ro.clock = options_.clock;
    ro.fps = options_.fps;
    ro.ads = options_.ads;
    ro.memoryMB = options_.memoryMB;
    ro.echoLog = options_.echoLog;
    ro.speakers = options_.speakers;
    ro.screenWidth = options_.screenWidth;
    ro.windowWidth = options_.windowWidth;
    ro.windowHeight = options_.windowHeight;
    ro.screenHeight = options_.screenHeight;
    ro.cutout = options_.cutout;
    runtime_ = std::make_unique<GameRuntime>(ro);
}

Harness::~Harness() {
    // The runtime must go before the folder, since its store lives there. Left to member
    // destruction, it would outlive the removal below.
    runtime_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor. A folder
        // given by the caller is left alone.
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void Harness::Start(const std::string& scene) { runtime_->Start(scene); }

// Once the game is asked to quit (the window closed, or a termination signal that SDL turns into
// a quit request), no more frames run: a long wait ends at once.
void Harness::RunFrames(int n) {
    for (int i = 0; i < n && !Application::QuitRequested(); ++i) runtime_->Frame();
}

void Harness::RunSeconds(double seconds) {
    // Counted wide: a script's long wait must not overflow the frame count.
    const long long frames = FrameCount(seconds, options_.fps);
    for (long long i = 0; i < frames && !Application::QuitRequested(); ++i) runtime_->Frame();
}

// The condition is tested before each frame and once more after the last, so one met by the final
// frame still counts. With 0.05 s at 60 fps that is up to 3 frames and 4 tests; with no time at
// all, a single test.
bool Harness::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    const long long limit = FrameCount(maxSeconds, options_.fps);
    for (long long i = 0; i < limit && !Application::QuitRequested(); ++i) {
        if (done()) return true;
        runtime_->Frame();
    }
    return done();
}

// The active scene wins when both scenes hold the name; null when neither does.
GameObject* Harness::Find(const std::string& name, bool includeInactive) const {
    if (auto* g = SceneManager::ActiveScene().FindByPath(name, includeInactive)) return g;
    return SceneManager::PersistentScene().FindByPath(name, includeInactive);
}

GameObject& Harness::Get(const std::string& name) const {
    // Inactive objects are included so that PointOf can report a control as hidden rather than as
    // missing.
    GameObject* g = Find(name, true);
    if (!g) throw HarnessError("no object named \"" + name + "\" in scene \"" + Scene() + "\"");
    return *g;
}

Vec2 Harness::PointOf(const std::string& name) const {
    GameObject& g = Get(name);
    if (!IsShown(g)) throw HarnessError("\"" + name + "\" is hidden");
    auto p = ScreenPointOf(g);
    // Only the centre counts, and the screen's edges are allowed: a control partly outside can
    // still be used.
    if (!p || p->x < 0 || p->y < 0 || p->x > Screen::width() || p->y > Screen::height())
        throw HarnessError("the centre of \"" + name + "\" is off screen");
    return *p;
}

void Harness::Tap(const std::string& name) {
    Vec2 p = PointOf(name);
    int finger = nextFinger_++;
    // Down and up each get a frame of their own, so the game sees a press and then a release. Both
    // use the point found at the start, even if the control moves in between.
    Input::PointerDown(finger, p);
    runtime_->Frame();
    Input::PointerUp(finger, p);
    runtime_->Frame();
}

void Harness::Press(const std::string& name) {
    Vec2 p = PointOf(name);
    // Held fingers are keyed by the name as written, so Release must use the same spelling:
    // "Parent/Child" and "Child" are two entries.
    if (heldFingers_.count(name)) throw HarnessError("\"" + name + "\" is already held");
    int finger = nextFinger_++;
    heldFingers_[name] = finger;
    Input::PointerDown(finger, p);
    runtime_->Frame();
}

void Harness::Release(const std::string& name) {
    // The object itself is not looked up, so a control that was hidden or destroyed while held can
    // still be released.
    auto it = heldFingers_.find(name);
    if (it == heldFingers_.end()) throw HarnessError("\"" + name + "\" is not held");
    // Lift where the finger is now: the control may have moved under it.
    Vec2 at = Input::mousePosition();
    // The mouse position stands in when the finger is no longer among the touches.
    for (const Touch& t : Input::touches())
        if (t.fingerId == it->second) at = t.position;
    Input::PointerUp(it->second, at);
    heldFingers_.erase(it);
    runtime_->Frame();
}

// Distances are in canvas units and are scaled to screen pixels. A control already held is dragged
// with its own finger and stays held; otherwise a new finger is put down and lifted here.
void Harness::Drag(const std::string& name, float dxCanvas, float dyCanvas, double seconds) {
    Vec2 start = PointOf(name);
    float scale = CanvasToScreenScale();
    Vec2 delta{dxCanvas * scale, dyCanvas * scale};
    bool wasHeld = heldFingers_.count(name) > 0;
    int finger = wasHeld ? heldFingers_[name] : nextFinger_++;
    if (!wasHeld) {
        Input::PointerDown(finger, start);
        runtime_->Frame();
    }
    // At least one move is made, even for zero seconds. The default 0.25 s at 60 fps gives 15
    // moves; each is measured from the start, so the fifteenth lands on the full distance without
    // adding up rounding errors.
    int frames = std::max(1, static_cast<int>(seconds * options_.fps + 0.5));
    for (int i = 1; i <= frames && !Application::QuitRequested(); ++i) {
        Input::PointerMove(finger, start + delta * (static_cast<float>(i) / frames));
        runtime_->Frame();
    }
    if (!wasHeld) {
        Input::PointerUp(finger, start + delta);
        runtime_->Frame();
    }
}

void Harness::Back() {
    Input::KeyDown(Key::Escape);
    runtime_->Frame();
    Input::KeyUp(Key::Escape);
    runtime_->Frame();
}

std::string Harness::Scene() const { return SceneManager::ActiveSceneName(); }
SettingsStore& Harness::Store() { return runtime_->Store(); }
FixedClock& Harness::Clock() {
    if (!runtime_->Clock()) throw HarnessError("this run has no fixed clock");
    return *runtime_->Clock();
}

}  // namespace platform::testing
