#pragma once
// Position, z rotation and scale of an object, relative to its parent, and the parent/child tree.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }

    // Tree. worldPositionStays keeps the world placement when the parent changes.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* root();
    bool IsChildOf(const Transform& other) const;
    // A direct child by name, or a path "A/B" below this one.
    Transform* Find(const std::string& path) const;

    // Local placement.
    Vec3 localPosition() const { return localPos_; }
    void SetLocalPosition(Vec3 p);
    float localRotation() const { return localRot_; }  // degrees about z
    void SetLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // World placement.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    // World z rotation in degrees, 0 … 360.
    float rotation() const;
    void SetRotation(float degrees);
    Vec3 lossyScale() const;

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    Vec2 right() const;  // the local x axis in world space
    Vec2 up() const;

    // Bumped on every change of this transform or an ancestor's, so systems can see edits.
    unsigned version() const;
    // Teardown of a whole scene: forget the tree without touching objects that may already be gone.
    void ForgetTree() {
        parent_ = nullptr;
        children_.clear();
    }

private:
    void Touch();
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPos_{};
    float localRot_ = 0;
    Vec3 localScale_{1, 1, 1};
    unsigned version_ = 0;
};

}  // namespace platform
