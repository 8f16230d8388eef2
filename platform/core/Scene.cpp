/*
 * Owns the objects of a scene, finds them by name or path, and takes them down in an order that
 * lets their last calls still see each other. Ownership is a flat list, separate from the parent
 * and child links, so moving an object to another scene means a Release from one list and a Take
 * into the other. Instantiate builds a tree from a template with waking held back, then wakes it
 * once the outermost build has ended.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/SceneManager.h"

namespace platform {

Scene::~Scene() { DestroyAllNow(); }

GameObject& Scene::CreateObject(const std::string& name, GameObject* parent) {
    // The parent's scene wins over the one this was called on, so a child starts out in the same
    // owner list as its parent.
    Scene& owner = parent ? parent->scene() : *this;
    auto obj = std::make_unique<GameObject>(owner, name);
    GameObject& ref = *obj;
    owner.objects_.push_back(std::move(obj));
    if (parent) ref.transform().SetParent(&parent->transform(), false);
    return ref;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->transform().parent()) out.push_back(o.get());
    return out;
}

namespace {
bool Visible(const GameObject& g, bool includeInactive) {
    return !g.IsPendingDestroy() && (includeInactive || g.activeInHierarchy());
}
}  // namespace

// For "A/B/C", each visible object named A is tried in creation order, then its children are
// searched for B, and B's for C. Each level takes its first match and does not come back to a
// second B if the first has no C; the search then moves on to the next A.
GameObject* Scene::FindByPath(const std::string& path, bool includeInactive) const {
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& o : objects_) {
        if (o->name() != first || !Visible(*o, includeInactive)) continue;
        if (slash == std::string::npos) return o.get();
        // Walk the rest of the path, allowing inactive steps only when asked.
        GameObject* cur = o.get();
        size_t start = slash + 1;
        while (cur) {
            size_t next = path.find('/', start);
            std::string part = path.substr(start, next == std::string::npos ? std::string::npos : next - start);
            GameObject* found = nullptr;
            for (Transform* c : cur->transform().children())
                if (c->gameObject().name() == part && Visible(c->gameObject(), includeInactive)) {
                    found = &c->gameObject();
                    break;
                }
            cur = found;
            if (next == std::string::npos) break;
            start = next + 1;
        }
        if (cur) return cur;
    }
    return nullptr;
}

// Hands ownership to the caller without destroying the object. The result is null when this scene
// does not own it.
std::unique_ptr<GameObject> Scene::Release(GameObject& obj) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == &obj; });
    if (it == objects_.end()) return nullptr;
    auto out = std::move(*it);
    objects_.erase(it);
    return out;
}

void Scene::Take(std::unique_ptr<GameObject> obj) {
    if (obj) objects_.push_back(std::move(obj));
}

// If an OnDestroy leaves a new live object behind, round one makes the calls, round two takes care
// of the newcomer, and round three finds nothing and stops. The cap of 16 ends the loop when every
// round keeps making more.
void SayGoodbye(const std::function<std::vector<GameObject*>()>& collect) {
    for (int round = 0; round < 16; ++round) {
        bool called = false;
        std::vector<GameObject*> objs = collect();
        for (GameObject* o : objs) o->MarkPendingDestroy();
        for (GameObject* o : objs)
            for (size_t i = 0; i < o->components().size(); ++i) {
                Component* c = o->components()[i].get();
                if (c->wasEnabled) {
                    // Cleared before the call, so a nested teardown or a later round cannot call
                    // OnDisable twice; awoken is handled the same way below.
                    c->wasEnabled = false;
                    c->OnDisable();
                    called = true;
                }
            }
        for (GameObject* o : objs)
            for (size_t i = 0; i < o->components().size(); ++i) {
                Component* c = o->components()[i].get();
                if (c->awoken) {
                    c->awoken = false;
                    c->OnDestroy();
                    called = true;
                }
            }
        if (!called) break;
    }
}

void Scene::DestroyAllNow() {
    // Every object gets its OnDisable/OnDestroy first, then memory goes, so no call sees a freed
    // sibling; objects those calls make in this scene go too.
    SayGoodbye([this] {
        std::vector<GameObject*> all;
        for (auto& o : objects_) all.push_back(o.get());
        return all;
    });
    // Done for every object before the first is freed: the list is emptied in reverse order, which
    // after a change of parent need not put children before parents.
    for (auto& o : objects_) o->transform().ForgetTree();
    while (!objects_.empty()) objects_.pop_back();
}

GameObject& Instantiate(const Template& tmpl, GameObject* parent) {
    Scene& scene = parent ? parent->scene() : SceneManager::ActiveScene();
    SceneManager::BeginBuild();
    GameObject& root = tmpl(scene, parent);
    SceneManager::EndBuild();
    // An Instantiate inside another build leaves its tree asleep; the outer build wakes it with
    // the rest.
    if (!SceneManager::Building()) root.WakeSubtree();
    return root;
}

GameObject& Instantiate(const Template& tmpl, Vec3 position, GameObject* parent) {
    Scene& scene = parent ? parent->scene() : SceneManager::ActiveScene();
    SceneManager::BeginBuild();
    GameObject& root = tmpl(scene, parent);
    // Set before waking, so Awake already sees the final world position.
    root.transform().SetPosition(position);
    SceneManager::EndBuild();
    if (!SceneManager::Building()) root.WakeSubtree();
    return root;
}

}  // namespace platform
