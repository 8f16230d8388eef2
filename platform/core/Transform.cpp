/*
 * Places an object relative to its parent: a 2D position with a depth, one rotation in degrees,
 * and a scale. Only local values are stored; world values are worked out by walking up the parents
 * on each call, so moving a parent needs no update of its children. Setters of world values
 * convert to local ones and go through the local setters, which raise a change counter.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

void Transform::Touch() { ++version_; }

// Mixes in the counters of all ancestors, so a child's value changes when a parent moves although
// the child itself was not touched. Only compare it for equality: the sum wraps around, so a
// larger number does not mean newer.
unsigned Transform::version() const {
    unsigned v = version_;
    for (Transform* p = parent_; p; p = p->parent_) v += p->version_ * 2654435761u;
    return v;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a loop
    // Activity and world values are read before the links change, because all of them depend on
    // the old parent.
    const bool wasActive = owner_.activeInHierarchy();
    Vec3 wp = position();
    float wr = rotation();
    Vec3 ws = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    owner_.OnParentChanged();
    // When false, the local values stay as they are, so the object shifts to the matching place
    // under the new parent.
    if (worldPositionStays) {
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. An axis where the
        // parent is 0 cannot be divided and takes the world value as it is.
        SetLocalScale({ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z});
        SetRotation(wr);
        SetPosition(wp);
    }
    Touch();
    // Last, so a woken behaviour already sees where it now stands.
    owner_.ParentActivityChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_.RootSiblingIndex();
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        owner_.SetRootSiblingIndex(index);
        return;
    }
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The index counts the siblings without this one. Moving A to 2 in A, B, C leaves B, C and
    // gives B, C, A; larger values also mean last.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    Touch();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// Follows direct children one name at a time and takes the first match at each level. Inactive
// objects are found, but those pending destruction are passed over.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject().name() == part && !c->gameObject().IsPendingDestroy()) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

void Transform::SetLocalPosition(Vec3 p) {
    localPos_ = p;
    Touch();
}
void Transform::SetLocalRotation(float degrees) {
    localRot_ = mathf::WrapAngle(degrees);
    Touch();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
}

// Multiplies axis by axis and ignores rotation, so under a turned parent with uneven scale it is
// only an approximation.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

float Transform::rotation() const {
    float r = localRot_;
    for (Transform* p = parent_; p; p = p->parent_) r += p->localRot_;
    // The sum can pass a full turn: 300 under a parent at 90 gives 390, which wraps to 30.
    return mathf::WrapAngle(r);
}

void Transform::SetRotation(float degrees) {
    float pr = parent_ ? parent_->rotation() : 0.f;
    SetLocalRotation(degrees - pr);
}

// Scales, rotates, then moves, and hands the result to the parent. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec2 Transform::TransformPoint(Vec2 local) const {
    float rad = localRot_ * mathf::kDeg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    Vec2 p{scaled.x * c - scaled.y * s + localPos_.x, scaled.x * s + scaled.y * c + localPos_.y};
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in the opposite order, starting from the outermost ancestor. An axis with
// zero scale has no inverse and gives 0.
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p -= localPos_.xy();
    float rad = -localRot_ * mathf::kDeg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    Vec2 r{p.x * c - p.y * s, p.x * s + p.y * c};
    return {localScale_.x != 0 ? r.x / localScale_.x : 0.f, localScale_.y != 0 ? r.y / localScale_.y : 0.f};
}

Vec3 Transform::position() const {
    Vec2 p = parent_ ? parent_->TransformPoint(localPos_.xy()) : localPos_.xy();
    // Depth is simply added up the chain; parent scale and rotation do not affect it.
    float z = localPos_.z;
    for (Transform* t = parent_; t; t = t->parent_) z += t->localPos_.z;
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vec3 p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    Vec2 local = parent_->InverseTransformPoint(p.xy());
    float pz = parent_->position().z;
    SetLocalPosition({local.x, local.y, p.z - pz});
}

Vec2 Transform::right() const {
    float rad = rotation() * mathf::kDeg2Rad;
    return {std::cos(rad), std::sin(rad)};
}
Vec2 Transform::up() const {
    float rad = rotation() * mathf::kDeg2Rad;
    // This is right() turned by 90 degrees: (0, 1) at rotation 0 and (-1, 0) at 90.
    return {-std::sin(rad), std::cos(rad)};
}

}  // namespace platform
