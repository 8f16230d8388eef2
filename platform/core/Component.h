#pragma once
// Components give objects their behaviour. The engine calls, in this order over an object's life:
//   Awake     once, when the object is first active (after its whole scene or template is built)
//   OnEnable  each time it becomes active and enabled
//   Start     once, before its first FixedUpdate or Update
//   FixedUpdate every physics step (0.02 s), before the physics world steps
//   Update / LateUpdate every frame
//   contact and trigger calls after each physics step, for both objects
//   OnDisable / OnDestroy
// Inside a contact call never create or destroy physics bodies directly: Destroy() and body changes
// are deferred by the engine to a safe point, so calling them is fine.
#include <string>

#include "platform/core/Object.h"
#include "platform/time/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    ~Component() override;
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    const std::string& name() const;

    // Engine calls (public so the engine's systems can reach them; behaviours override them).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnCollisionStay2D(Collision2D&) {}
    virtual void OnCollisionExit2D(Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // Whether the engine calls Start, FixedUpdate, Update and LateUpdate on it. Behaviours take them;
    // plain components (renderers, colliders) that need a per-frame call say so, the rest are
    // skipped, so a track of a thousand sprites costs nothing per frame.
    virtual bool TakesFrameCalls() const { return false; }

    // Engine bookkeeping.
    bool awoken = false;
    bool started = false;
    bool wasEnabled = false;  // OnEnable delivered, OnDisable not yet
    size_t registryIndex = static_cast<size_t>(-1);
    size_t tickIndex = static_cast<size_t>(-1);
    void Attach(GameObject& owner) { owner_ = &owner; }

private:
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
};

// A component that can run timed routines; they end with it, or when its object is deactivated.
class Behaviour : public Component {
public:
    ~Behaviour() override;
    bool TakesFrameCalls() const override { return true; }
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
};

}  // namespace platform
