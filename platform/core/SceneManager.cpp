/*
 * Keeps the scenes, the engine systems, the component lists and the queues of things to destroy,
 * all in one shared state. Requests only leave a note: LoadScene stores a name and QueueDestroy
 * stores a handle, and the main loop acts on them at points where no phase is walking the lists.
 * Unregistering blanks a slot instead of removing it, and CompactComponents closes the gaps later.
 * A load tears down the active scene, builds the new one under a build count, and then wakes it;
 * the persistent scene is left alone.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

// The handle goes empty if the object dies before its time comes, so a late or duplicate request
// is skipped. The time is on the clock of Time::timeAsDouble.
struct PendingDestroy {
    Handle<GameObject> obj;
    double at;
};

struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::set<std::string> saidMissing;  // scenes already said to be missing from this build
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    std::string pendingLoad;
    bool hasPending = false;
    int loads = 0;
    // A depth, not a flag, because a builder may call Instantiate, which opens a build of its own.
    int building = 0;
    std::vector<EngineSystem*> systems;
    // Neither list owns its components. ticking is the subset that takes frame calls, and both may
    // hold nulls until the next compaction.
    std::vector<Component*> components;
    std::vector<Component*> ticking;
    std::vector<PendingDestroy> destroys;
    std::vector<Handle<Component>> componentDestroys;
};

// Created on first use, so scenes can be registered from static initialisers in other files
// whatever order those run in.
State& S() {
    static State s;
    return s;
}

void DestroyComponentNow(Component& c) {
    GameObject& g = c.gameObject();
    if (c.wasEnabled) {
        c.wasEnabled = false;
        c.OnDisable();
    }
    if (c.awoken) {
        c.awoken = false;
        c.OnDestroy();
    }
    // Looked up only after the callbacks, since they may have changed the vector. Erasing the
    // entry frees the component, so c must not be used afterwards.
    auto& comps = const_cast<std::vector<std::unique_ptr<Component>>&>(g.components());
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; });
    if (it != comps.end()) comps.erase(it);
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::HasScene(const std::string& name) { return S().builders.count(name) > 0; }
void SceneManager::ForgetScene(const std::string& name) { S().builders.erase(name); }

std::vector<std::string> SceneManager::RegisteredScenes() {
    std::vector<std::string> names;
    for (auto& [name, builder] : S().builders) names.push_back(name);
    return names;
}

void SceneManager::LoadScene(const std::string& name) {
    auto& s = S();
    if (!HasScene(name)) {
        // Said once per name and run: a button that leads nowhere yet is pressed again and again.
        if (s.saidMissing.insert(name).second)
            std::fprintf(stderr, "scene \"%s\" is not in this build; staying on \"%s\"\n", name.c_str(),
                         s.active->name().c_str());
        return;
    }
    // The first request of a frame wins; a second tap in the same frame changes nothing.
    if (s.hasPending) return;
    s.pendingLoad = name;
    s.hasPending = true;
}

Scene& SceneManager::ActiveScene() { return *S().active; }
Scene& SceneManager::PersistentScene() { return *S().persistent; }
std::string SceneManager::ActiveSceneName() { return S().active->name(); }
bool SceneManager::LoadPending() { return S().hasPending; }
int SceneManager::LoadCount() { return S().loads; }

void SceneManager::ApplyPendingLoad() {
    auto& s = S();
    if (!s.hasPending) return;
    // The name is copied and the flag cleared before any callback runs. A LoadScene made during
    // the teardown, the build or an Awake therefore counts as a new request and waits for the next
    // call.
    std::string name = s.pendingLoad;
    s.hasPending = false;
    for (EngineSystem* sys : std::vector<EngineSystem*>(s.systems)) sys->SceneUnloading(*s.active);
    s.active->DestroyAllNow();
    // Drops the requests whose objects went with the old scene; those for persistent objects keep
    // their time.
    s.destroys.erase(std::remove_if(s.destroys.begin(), s.destroys.end(), [](auto& d) { return !d.obj; }),
                     s.destroys.end());
    // Put in place before the builder runs, so ActiveScene already gives the new scene to anything
    // built or woken in it.
    s.active = std::make_unique<Scene>(name);
    ++s.loads;
    BeginBuild();
    s.builders[name](*s.active);
    EndBuild();
    // Waking waits until the whole scene is built, so an Awake can find objects that were created
    // after its own.
    for (GameObject* r : s.active->roots()) r->WakeSubtree();
    for (EngineSystem* sys : std::vector<EngineSystem*>(s.systems)) sys->SceneLoaded(*s.active);
    CompactComponents();
}

// Adding a system twice has no effect. Systems are called in the order they were added.
void SceneManager::AddSystem(EngineSystem* sys) {
    auto& v = S().systems;
    if (std::find(v.begin(), v.end(), sys) == v.end()) v.push_back(sys);
}
void SceneManager::RemoveSystem(EngineSystem* sys) {
    auto& v = S().systems;
    v.erase(std::remove(v.begin(), v.end(), sys), v.end());
}
const std::vector<EngineSystem*>& SceneManager::Systems() { return S().systems; }

void SceneManager::Register(Component& c) {
    // The component remembers its slot, which lets Unregister find it without a search.
    c.registryIndex = S().components.size();
    S().components.push_back(&c);
    if (c.TakesFrameCalls()) {
        c.tickIndex = S().ticking.size();
        S().ticking.push_back(&c);
    }
}
void SceneManager::Unregister(Component& c) {
    // Null the slots: phases may be iterating by index.
    auto& v = S().components;
    // The slot must still hold this very component; a stale index could otherwise blank a
    // neighbour.
    if (c.registryIndex < v.size() && v[c.registryIndex] == &c) v[c.registryIndex] = nullptr;
    auto& t = S().ticking;
    if (c.tickIndex < t.size() && t[c.tickIndex] == &c) t[c.tickIndex] = nullptr;
}
const std::vector<Component*>& SceneManager::Components() { return S().components; }
const std::vector<Component*>& SceneManager::Ticking() { return S().ticking; }
// Moves entries and renumbers them, so it must not run while a loop is walking either list by
// index.
void SceneManager::CompactComponents() {
    auto& v = S().components;
    v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
    for (size_t i = 0; i < v.size(); ++i) v[i]->registryIndex = i;
    auto& t = S().ticking;
    t.erase(std::remove(t.begin(), t.end(), nullptr), t.end());
    for (size_t i = 0; i < t.size(); ++i) t[i]->tickIndex = i;
}

bool SceneManager::Building() { return S().building > 0; }
void SceneManager::BeginBuild() { ++S().building; }
void SceneManager::EndBuild() { --S().building; }

void SceneManager::QueueDestroy(GameObject& obj, double atTime) { S().destroys.push_back({Handle<GameObject>(obj), atTime}); }
void SceneManager::QueueDestroy(Component& c) { S().componentDestroys.push_back(Handle<Component>(c)); }

void SceneManager::DestroyNow(GameObject& root) {
    // The tree as it stands each time it is asked: a goodbye call may leave new children under it.
    auto subtree = [&root] {
        std::vector<GameObject*> all{&root};
        for (size_t i = 0; i < all.size(); ++i)
            for (Transform* c : all[i]->transform().children()) all.push_back(&c->gameObject());
        return all;
    };
    SayGoodbye(subtree);
    // Detached after the goodbyes, so those calls still see the parent, and before freeing, so the
    // parent keeps no link to a dead child.
    root.transform().SetParent(nullptr, false);
    std::vector<GameObject*> all = subtree();
    for (GameObject* g : all) g->MarkPendingDestroy();
    // The list puts parents before their children, so walking it backwards frees the children
    // first. Each object is released from its own scene's list.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject* g = *it;
        g->transform().ForgetTree();
        auto owned = g->scene().Release(*g);
        owned.reset();
    }
}

void SceneManager::ProcessDestroys() {
    auto& s = S();
    double now = Time::timeAsDouble();
    // Callbacks may queue more destroys, so rounds repeat until one destroys nothing, with 16 as
    // the limit.
    for (int guard = 0; guard < 16; ++guard) {
        bool any = false;
        // The queue is moved out first, so a request made by a callback lands in a fresh list and
        // is not added to the one being walked.
        auto comps = std::move(s.componentDestroys);
        s.componentDestroys.clear();
        for (auto& h : comps)
            if (Component* c = h.get()) {
                DestroyComponentNow(*c);
                any = true;
            }
        std::vector<PendingDestroy> due, later;
        // With now at 4.98, a request for 4.98 is due and one for 5.0 is kept. The small margin
        // absorbs rounding in the sum of frame times.
        for (auto& d : s.destroys) (d.at <= now + 1e-9 ? due : later).push_back(d);
        s.destroys = std::move(later);
        for (auto& d : due)
            if (GameObject* g = d.obj.get()) {
                DestroyNow(*g);
                any = true;
            }
        if (!any) break;
    }
}

void SceneManager::Shutdown(bool forgetBuilders) {
    auto& s = S();
    // Systems hear of the unloading while the objects still exist. They stay registered
    // afterwards.
    for (EngineSystem* sys : std::vector<EngineSystem*>(s.systems)) sys->SceneUnloading(*s.active);
    s.active->DestroyAllNow();
    s.persistent->DestroyAllNow();
    s.active = std::make_unique<Scene>("");
    s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    s.destroys.clear();
    s.componentDestroys.clear();
    s.hasPending = false;
    s.loads = 0;
    CompactComponents();
    if (forgetBuilders) {
        s.builders.clear();
        s.saidMissing.clear();
    }
}

}  // namespace platform
