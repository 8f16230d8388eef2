/*
 * Keeps an object's activity, its components' life calls and its place in a scene in step. A
 * change of the active flag or the parent first refreshes the cached hierarchy flag down the tree,
 * then wakes or disables the components below. The awoken and wasEnabled flags on each component
 * record which calls were delivered, so Awake comes once and OnEnable and OnDisable alternate.
 * Nothing is woken while SceneManager is building; WakeSubtree does that afterwards. Scenes own
 * the objects, so changing scene hands over ownership one object at a time, and destruction is
 * queued.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Components go in reverse order of adding, like members of a class.
    while (!components_.empty()) components_.pop_back();
    if (transform_.parent()) transform_.SetParent(nullptr, false);
    // Walks a copy, so that SetParent may change the child list during the loop.
    for (Transform* c : std::vector<Transform*>(transform_.children())) c->SetParent(nullptr, false);
}

void GameObject::SetLayer(int l) { layer_ = std::clamp(l, 0, 31); }

void GameObject::RefreshHierarchyActive() {
    Transform* p = transform_.parent();
    // Reads the parent's cached flag, so a parent has to be refreshed before its children, as the
    // recursion below does.
    bool now = active_ && (!p || p->gameObject().activeInHierarchy_);
    // A child depends on its ancestors only through this flag, so if it did not change, nothing
    // below it did either.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (Transform* c : transform_.children()) c->gameObject().RefreshHierarchyActive();
}

void GameObject::Adopt(Component& c) {
    c.Attach(*this);
    SceneManager::Register(c);
    if (!SceneManager::Building() && activeInHierarchy()) {
        // Set before the call, so that Awake cannot be delivered again if it toggles its own
        // component.
        c.awoken = true;
        c.Awake();
        // Asked afresh because Awake may disable the component or deactivate the object. It may
        // also switch itself off and on, in which case RefreshEnabled has already delivered
        // OnEnable and wasEnabled stops a second one.
        if (c.enabled() && !c.wasEnabled && activeInHierarchy()) {
            c.wasEnabled = true;
            c.OnEnable();
        }
    }
}

void GameObject::WakeSubtree() {
    // A dying object is not woken again (its goodbye calls may have been said already).
    if (!activeInHierarchy() || pendingDestroy_) return;
    // Copy: Awake may add components or children.
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (!c->awoken) {
            c->awoken = true;
            c->Awake();
        }
        if (c->enabled() && !c->wasEnabled && activeInHierarchy() && !pendingDestroy_) {
            c->wasEnabled = true;
            c->OnEnable();
        }
    }
    for (Transform* ch : std::vector<Transform*>(transform_.children())) ch->gameObject().WakeSubtree();
}

void GameObject::RefreshEnabled(Component& c) {
    bool on = c.isActiveAndEnabled();
    if (on && !c.wasEnabled) {
        // wasEnabled stays false here, so WakeSubtree still delivers the call after building.
        if (SceneManager::Building()) return;
        if (!c.awoken) {
            c.awoken = true;
            c.Awake();
        }
        c.wasEnabled = true;
        c.OnEnable();
    } else if (!on && c.wasEnabled) {
        c.wasEnabled = false;
        c.OnDisable();
    }
}

void GameObject::SetActive(bool on) {
    if (active_ == on) return;
    // Taken before the refresh overwrites the cached flag; PropagateActive compares the two.
    // Switching on an object under an inactive parent changes nothing in the hierarchy, so no
    // calls follow.
    bool was = activeInHierarchy();
    active_ = on;
    RefreshHierarchyActive();
    PropagateActive(was);
}

void GameObject::PropagateActive(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive) return;
    if (now) {
        if (!SceneManager::Building()) WakeSubtree();
        return;
    }
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        for (auto& c : g->components_) {
            if (c->wasEnabled) {
                c->wasEnabled = false;
                c->OnDisable();
            }
            // Deactivating an object ends its routines, as in a general engine.
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->StopAllRoutines();
        }
        // A child whose own flag is off was already inactive, so its whole branch is skipped.
        for (Transform* ch : g->transform_.children())
            if (ch->gameObject().active_) stack.push_back(&ch->gameObject());
    }
}

void GameObject::OnParentChanged() {
    RefreshHierarchyActive();
    Transform* p = transform_.parent();
    if (p && &p->gameObject().scene() != scene_) {
        // Moving under an object of another scene moves the whole subtree there.
        Scene& target = p->gameObject().scene();
        std::vector<GameObject*> subtree{this};
        // Goes by index because push_back may move the vector's storage while the list grows.
        for (size_t i = 0; i < subtree.size(); ++i)
            for (Transform* c : subtree[i]->transform_.children()) subtree.push_back(&c->gameObject());
        for (GameObject* g : subtree) {
            // Release must be asked of the old scene, so scene_ is changed only after the
            // handover.
            target.Take(g->scene_->Release(*g));
            g->scene_ = &target;
        }
    }
}

void GameObject::ParentActivityChanged(bool wasActiveInHierarchy) {
    // A dying object is never woken by being lifted out of its hidden parent.
    if (pendingDestroy_) return;
    PropagateActive(wasActiveInHierarchy);
}

int GameObject::RootSiblingIndex() const {
    auto roots = scene_->roots();
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

// The index counts among the other roots, which is why this object is released first. With roots
// A, B, C, moving A to 1 leaves B, C, picks C as the one to stand before, and ends as B, A, C. An
// index past the end leaves the object where Take put it.
void GameObject::SetRootSiblingIndex(int index) {
    // Root order is creation order in the scene; move this object's slot among the roots.
    auto mine = scene_->Release(*this);
    auto roots = scene_->roots();
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    GameObject* before = index < static_cast<int>(roots.size()) ? roots[index] : nullptr;
    scene_->Take(std::move(mine));
    if (before) {
        auto& objs = const_cast<std::vector<std::unique_ptr<GameObject>>&>(scene_->objects());
        auto self = std::find_if(objs.begin(), objs.end(), [&](auto& p) { return p.get() == this; });
        auto pos = std::find_if(objs.begin(), objs.end(), [&](auto& p) { return p.get() == before; });
        // The pointer is moved out first so that erase does not destroy the object.
        auto tmp = std::move(*self);
        objs.erase(self);
        // The erase made the earlier position invalid, so it is looked up again.
        pos = std::find_if(objs.begin(), objs.end(), [&](auto& p) { return p.get() == before; });
        objs.insert(pos, std::move(tmp));
    }
}

// Marks the whole subtree at once, ahead of the queued destruction, so that WakeSubtree and the
// tag search pass over it in the meantime.
void GameObject::MarkPendingDestroy() {
    pendingDestroy_ = true;
    for (Transform* c : transform_.children()) c->gameObject().MarkPendingDestroy();
}

namespace {
GameObject* FindIn(Scene& s, const std::string& path) { return s.FindByPath(path, false); }
}  // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
    if (auto* g = FindIn(SceneManager::ActiveScene(), nameOrPath)) return g;
    return FindIn(SceneManager::PersistentScene(), nameOrPath);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    // Persistent objects are listed first, so FindWithTag prefers them, while Find tries the
    // active scene first.
    for (Scene* s : {&SceneManager::PersistentScene(), &SceneManager::ActiveScene()})
        for (auto& o : s->objects())
            if (o->tag_ == tag && !o->pendingDestroy_ && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

void Destroy(GameObject* obj, float delaySeconds) {
    if (!obj) return;
    SceneManager::QueueDestroy(*obj, Time::timeAsDouble() + std::max(0.f, delaySeconds));
    // With a delay the object stays unmarked, so until its time comes it can still be found and
    // woken. A negative delay counts as none.
    if (delaySeconds <= 0) obj->MarkPendingDestroy();
}

void Destroy(Component* component) {
    if (component) SceneManager::QueueDestroy(*component);
}

void DontDestroyOnLoad(GameObject& obj) {
    if (obj.transform().parent()) obj.transform().SetParent(nullptr, true);
    GameObject& r = obj;
    Scene& persistent = SceneManager::PersistentScene();
    if (&r.scene() == &persistent) return;
    // OnParentChanged changes scenes only when there is a new parent, so a root's subtree is moved
    // here by the same walk.
    std::vector<GameObject*> subtree{&r};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->transform().children()) subtree.push_back(&c->gameObject());
    for (GameObject* g : subtree) {
        persistent.Take(g->scene().Release(*g));
        g->SetScene(persistent);
    }
}

}  // namespace platform
