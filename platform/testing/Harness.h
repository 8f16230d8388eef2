#pragma once
// Drives the real game headless like a child would: start a scene, run frames or seconds, press,
// release and tap controls by name, the back key, a fake clock, a seed and a temporary data folder.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Math.h"
#include "platform/testing/GameRuntime.h"

namespace platform {
class GameObject;
class SettingsStore;
class FixedClock;
}  // namespace platform

namespace platform::testing {

// A control that cannot be used: missing, hidden or off screen.
struct HarnessError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct HarnessOptions {
    uint32_t seed = 1;
    std::string clock = "2026/06/15 10:00:00";
    std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed afterwards
    int fps = 60;
    std::string ads = "fill";
    int memoryMB = 4096;
    bool echoLog = false;
    bool headless = true;
    bool fullscreen = false;
    bool physicsDebug = false;
    bool speakers = false;  // windowed only: play through the speakers (a scripted run of the game)
    int screenWidth = 1920, screenHeight = 1080;  // headless, pixels; see LayoutCheck.h for phone shapes
    int windowWidth = 1280, windowHeight = 720;   // windowed, points
    ScreenInsets cutout;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    void Start(const std::string& scene);
    void RunFrames(int n);
    void RunSeconds(double seconds);
    // Runs until `done` holds; false when `maxSeconds` of game time passed first.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);

    void Tap(const std::string& name);
    void Press(const std::string& name);
    void Release(const std::string& name);
    void Drag(const std::string& name, float dxCanvas, float dyCanvas, double seconds = 0.25);
    void Back();

    // Name or "Parent/Child" path; inactive objects too when asked.
    GameObject* Find(const std::string& name, bool includeInactive = false) const;
    GameObject& Get(const std::string& name) const;  // throws HarnessError when missing
    std::string Scene() const;
    SettingsStore& Store();
    FixedClock& Clock();
    GameRuntime& Runtime() { return *runtime_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    double frameTime() const { return 1.0 / options_.fps; }

private:
    Vec2 PointOf(const std::string& name) const;
    HarnessOptions options_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<GameRuntime> runtime_;
    std::map<std::string, int> heldFingers_;
    int nextFinger_ = 1;
};

}  // namespace platform::testing
