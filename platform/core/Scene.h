#pragma once
// A loaded scene: it owns its objects. Objects are kept in creation order; the tree lives in Transform.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    const std::string& name() const { return name_; }

    // A new active object; under `parent` when given (it then belongs to the parent's scene).
    GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
    GameObject& CreateObject(const std::string& name, Transform& parent) {
        return CreateObject(name, &parent.gameObject());
    }
    std::vector<GameObject*> roots() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Name or "A/B/C" path; a bare name matches anywhere, a path starts at any object named A.
    GameObject* FindByPath(const std::string& path, bool includeInactive) const;

    // Engine bookkeeping.
    std::unique_ptr<GameObject> Release(GameObject& obj);
    void Take(std::unique_ptr<GameObject> obj);
    void DestroyAllNow();

private:
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

// Engine bookkeeping: OnDisable, then OnDestroy, for every object `collect` gives, marked as going;
// then again for whatever those calls made or added (a puff of smoke left behind), until nothing
// new appears. Components are walked by index, since a call may add one.
void SayGoodbye(const std::function<std::vector<GameObject*>()>& collect);

// A template makes an object tree under a parent and returns its root. Awake runs once the whole
// tree is built, as for a scene.
using Template = std::function<GameObject&(Scene& scene, GameObject* parent)>;
GameObject& Instantiate(const Template& tmpl, GameObject* parent = nullptr);
GameObject& Instantiate(const Template& tmpl, Vec3 position, GameObject* parent = nullptr);

}  // namespace platform
