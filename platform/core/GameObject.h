#pragma once
// An object of a scene: name, tag, layer, active flag, a transform and its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool IsPendingDestroy() const { return pendingDestroy_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        components_.push_back(std::move(c));
        Adopt(ref);
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its children depth-first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (auto* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Scene-wide look-ups over the active scene and the objects that survive loads.
    // Find takes a name or a path "Parent/Child"; like a general engine, only active objects are found.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Engine bookkeeping.
    void OnParentChanged();
    // After a move in the tree: the calls a change of activity brings (wake, enable, disable).
    void ParentActivityChanged(bool wasActiveInHierarchy);
    int RootSiblingIndex() const;
    void SetRootSiblingIndex(int index);
    void RefreshEnabled(Component& c);
    void MarkPendingDestroy();
    void SetScene(Scene& s) { scene_ = &s; }
    // Awake/OnEnable for everything in this subtree that is active and not yet awake.
    void WakeSubtree();

private:
    void Adopt(Component& c);
    void PropagateActive(bool wasActive);
    void RefreshHierarchyActive();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* ch : transform_.children())
            ch->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = true;  // kept in step by SetActive and re-parenting: asked every phase
    bool pendingDestroy_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Deferred to a safe point of the frame; children go with their parent.
void Destroy(GameObject* obj, float delaySeconds = 0);
void Destroy(Component* component);
// Keeps an object (and its children) alive across scene loads. A child is first lifted out to the
// top, where it stays put on screen: its parent and siblings belong to the scene and go with it.
void DontDestroyOnLoad(GameObject& obj);

}  // namespace platform
