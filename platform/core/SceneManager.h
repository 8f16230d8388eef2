#pragma once
// Scenes by name, the deferred scene load, and the engine's list of live components.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace platform {

// Engine facilities (physics, input, rendering, audio) hook into the frame through this.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}        // input and UI events, before any behaviour runs
    virtual void FixedStep(float) {}    // after the behaviours' FixedUpdate: the physics step
    virtual void AfterLateUpdate() {}   // animation, audio, camera-driven work
    virtual void Render() {}
    virtual void SceneUnloading(Scene&) {}
    virtual void SceneLoaded(Scene&) {}
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    // Drops one scene from the build (tests of a build without it).
    static void ForgetScene(const std::string& name);
    static std::vector<std::string> RegisteredScenes();
    // Loaded at the end of the current frame. An unknown name is said once on stderr and ignored.
    static void LoadScene(const std::string& name);
    static Scene& ActiveScene();
    static Scene& PersistentScene();
    static std::string ActiveSceneName();
    static bool LoadPending();
    static int LoadCount();  // scenes loaded since start-up

    // Engine only.
    static void ApplyPendingLoad();
    static void AddSystem(EngineSystem* s);
    static void RemoveSystem(EngineSystem* s);
    static const std::vector<EngineSystem*>& Systems();
    static void Register(Component& c);
    static void Unregister(Component& c);
    static const std::vector<Component*>& Components();
    // The ones that take Start and the per-step and per-frame calls.
    static const std::vector<Component*>& Ticking();
    static void CompactComponents();
    static bool Building();
    static void BeginBuild();
    static void EndBuild();
    static void QueueDestroy(GameObject& obj, double atTime);
    static void QueueDestroy(Component& c);
    static void ProcessDestroys();
    static void DestroyNow(GameObject& obj);
    // Tears everything down (persistent objects too) and forgets registered builders when `all`.
    static void Shutdown(bool forgetBuilders);
};

}  // namespace platform
