#include "platform/testing/GameRuntime.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/ads/AdsSystem.h"
#include "platform/ads/DesktopAds.h"
#include "platform/audio/AudioEngine.h"
#include "platform/clock/Clock.h"
#include "platform/clock/FixedClock.h"
#include "platform/core/AssetPath.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/l10n/Localization.h"
#include "platform/physics/Physics2D.h"
#include "platform/random/Random.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"

namespace game {
void RegisterAllScenes();  // the game's scene list
}

namespace platform {
namespace {

GameRuntime* g_current = nullptr;
std::function<void()>& Registrar() {
    static std::function<void()> r;
    return r;
}

// The test clock runs with the frames, paused or not, as a wall clock would.
class ClockSystem : public EngineSystem {
public:
    explicit ClockSystem(FixedClock* c) : clock_(c) {}
    void BeginFrame() override {
        if (clock_) clock_->Advance(Time::unscaledDeltaTime());
    }

private:
    FixedClock* clock_;
};

}  // namespace

struct GameRuntime::Systems {
    render::WindowSystem window;
    InputSystem input;
    EventSystem events;
    ads::AdsSystem ads;
    render::RenderSystem render;
    std::unique_ptr<ClockSystem> clock;
    std::vector<EngineSystem*> installed;
};

GameRuntime* GameRuntime::Current() { return g_current; }
void GameRuntime::SetSceneRegistrar(std::function<void()> registrar) { Registrar() = std::move(registrar); }

std::filesystem::path GameRuntime::DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "brumbleton2";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share/brumbleton2";
    return std::filesystem::current_path() / "brumbleton2-data";
}

GameRuntime::GameRuntime(RuntimeOptions options) : options_(std::move(options)), systems_(std::make_unique<Systems>()) {
    if (g_current) {
        // The old one's hooks go now; its own destructor then has nothing left to tear down.
        for (EngineSystem* s : g_current->systems_->installed) SceneManager::RemoveSystem(s);
        g_current->systems_->installed.clear();
    }
    g_current = this;
    Log::SetEcho(options_.echoLog);
    SceneManager::Shutdown(true);
    RoutineRunner::Clear();
    MainLoop::Reset();
    Input::Reset();
    Device::Reset();
    Application::ResetQuit();
    Device::OverrideMemoryMB(options_.memoryMB);
    Device::HoldLinks(options_.headless);
    Screen::SetSize(options_.screenWidth, options_.screenHeight);
    Screen::SetCutout(options_.cutout);

    Random::InitState(options_.seed ? *options_.seed
                                    : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    if (options_.clock) {
        auto start = DateTime::Parse(*options_.clock);
        if (!start) {
            std::fprintf(stderr, "--clock \"%s\" is not of the form yyyy/MM/dd HH:mm:ss; using the real clock\n",
                         options_.clock->c_str());
        } else {
            clock_ = std::make_unique<FixedClock>(*start);
            Clock::Use(clock_.get());
        }
    }
    if (!clock_) Clock::Use(nullptr);

    if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
    std::string whyNot;
    store_ = SettingsStore::Open(options_.dataDir, &whyNot);
    if (!store_) {
        // The folder cannot hold a store at all: play without saving rather than not at all, in
        // memory, so that nobody else's progress is shown and nothing is left behind.
        std::fprintf(stderr, "SettingsStore: %s; playing on, but progress is not being kept\n", whyNot.c_str());
        store_ = SettingsStore::OpenUnsaved();
        if (!store_) throw std::runtime_error("not even an in-memory settings store can be made");
    }
    PlayerPrefs::Use(store_.get());
    Device::SetShareFolder(options_.dataDir / "share");

    Localization::Load(AssetPath("Localization"));
    Localization::SelectForFirstLaunch(Localization::SystemLanguage());

    // The speakers open on their own thread while the window and its renderer start (the slowest
    // part of a launch); headless runs and tests mix into memory at the pace of the frames,
    // touching no system sound backend.
    AudioEngineOptions ao;
    ao.device = options_.headless || !options_.speakers ? AudioDeviceKind::Loopback : AudioDeviceKind::Default;
    AudioEngine::BeginStart(ao);

    render::WindowOptions wo;
    wo.headless = options_.headless;
    wo.fullscreen = options_.fullscreen;
    wo.width = options_.windowWidth;
    wo.height = options_.windowHeight;
    wo.headlessWidth = options_.screenWidth;
    wo.headlessHeight = options_.screenHeight;
    if (!render::Window::Open(wo)) {
        std::fprintf(stderr, "no window could be opened; running headless\n");
        options_.headless = true;
        wo.headless = true;
        render::Window::Open(wo);
    }
    // Leaving from the menu: the phone's app goes to the background, the desktop's window down.
    Device::SetMoveToBackHandler([] { render::Window::Minimise(); });

    if (options_.headless && ao.device == AudioDeviceKind::Default) {
        // No window after all: mixed into memory, as any headless run.
        AudioEngine::Start({.device = AudioDeviceKind::Loopback});
    } else {
        AudioEngine::FinishStart();
    }
    Physics2D::SetDebugDraw(options_.physicsDebug);
    ads::Reset();  // a new launch: nothing initialised, nothing loading
    if (!ads::SetFillMode(options_.ads)) ads::SetFillMode(ads::FillMode::Fill);
    ads::SetAutoClose(options_.headless);  // nobody is there to tap the close button

    // Window events first, then this frame's touches, then the UI that reads them.
    systems_->installed.push_back(&systems_->window);
    systems_->installed.push_back(&systems_->input);
    systems_->installed.push_back(&systems_->events);
    systems_->installed.push_back(&systems_->ads);
    systems_->clock = std::make_unique<ClockSystem>(clock_.get());
    systems_->installed.push_back(systems_->clock.get());
    systems_->installed.push_back(&systems_->render);
    for (EngineSystem* s : systems_->installed) SceneManager::AddSystem(s);

    if (Registrar())
        Registrar()();
    else
        game::RegisterAllScenes();
}

GameRuntime::~GameRuntime() {
    // A runtime that was replaced leaves the engine to the one that replaced it.
    if (g_current != this) return;
    SceneManager::Shutdown(true);
    RoutineRunner::Clear();
    for (EngineSystem* s : systems_->installed) SceneManager::RemoveSystem(s);
    render::Window::Close();
    AudioEngine::Shutdown();
    Time::SetTimeScale(1);
    PlayerPrefs::Use(nullptr);
    Clock::Use(nullptr);
    store_.reset();
    g_current = nullptr;
}

void GameRuntime::Start(const std::string& scene) {
    SceneManager::LoadScene(scene);
    Frame();
}

void GameRuntime::Frame(double dt) { MainLoop::RunFrame(dt); }

int GameRuntime::RunInteractive() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!Application::QuitRequested()) {
        auto now = clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        Frame(dt);
        if (options_.screenshotAfter && Time::unscaledTime() >= options_.screenshotAfter->first) {
            SaveScreenshot(options_.screenshotAfter->second);
            options_.screenshotAfter.reset();
        }
        if (options_.headless) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return 0;
}

bool GameRuntime::SaveScreenshot(const std::filesystem::path& file) { return render::SaveScreenshot(file); }

}  // namespace platform
