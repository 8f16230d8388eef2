#pragma once
// Brings the whole engine up the same way for the game, the automation script and the tests:
// store, clock, random, language, input, physics, audio, UI, adverts, the window or none, and the
// game's scenes. Exactly one is alive at a time.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/MainLoop.h"

namespace platform {

class SettingsStore;
class FixedClock;

struct RuntimeOptions {
    bool headless = true;
    bool fullscreen = false;
    bool physicsDebug = false;
    std::filesystem::path dataDir;       // where progress.db lives
    std::optional<uint32_t> seed;        // none: seeded by time
    std::optional<std::string> clock;    // "yyyy/MM/dd HH:mm:ss": a clock that runs with game time
    int fps = 60;                        // headless frame rate
    std::string ads = "fill";            // fill | nofill | slow
    int memoryMB = 0;                    // > 0 overrides the device's memory figure
    int windowWidth = 1280, windowHeight = 720;
    int screenWidth = 1920, screenHeight = 1080;  // the screen of a headless run, in pixels
    ScreenInsets cutout;                          // a phone's notch and rounded corners, in pixels
    bool echoLog = true;
    // A window plays through the speakers; off (tests), it mixes into memory as headless runs do.
    bool speakers = true;
    // Windowed play: save a screenshot once this much game time has passed.
    std::optional<std::pair<double, std::string>> screenshotAfter;
};

class GameRuntime {
public:
    explicit GameRuntime(RuntimeOptions options);
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    static GameRuntime* Current();
    // The game's scene list; set once by the game before any runtime starts.
    static void SetSceneRegistrar(std::function<void()> registrar);

    void Start(const std::string& scene);
    // One frame of `dt` seconds (headless: 1/fps). Windowed runs also pump events and present.
    void Frame(double dt);
    void Frame() { Frame(1.0 / options_.fps); }
    // Windowed play at real time until the window closes or the game quits.
    int RunInteractive();
    bool SaveScreenshot(const std::filesystem::path& file);

    SettingsStore& Store() { return *store_; }
    FixedClock* Clock() { return clock_.get(); }
    const RuntimeOptions& options() const { return options_; }
    static std::filesystem::path DefaultDataDir();

private:
    RuntimeOptions options_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<FixedClock> clock_;
    struct Systems;
    std::unique_ptr<Systems> systems_;
};

}  // namespace platform
