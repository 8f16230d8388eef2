/*
 * Answers a component's questions through its owning object and passes its routines to
 * RoutineRunner with the component itself as the key, so that all of them can be stopped together
 * when it is destroyed.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace platform {

Component::~Component() { SceneManager::Unregister(*this); }

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // With no owner yet only the flag changes; GameObject::Adopt reads it once the component is
    // attached.
    if (owner_) owner_->RefreshEnabled(*this);
}

Behaviour::~Behaviour() { RoutineRunner::StopAll(this); }

RoutineId Behaviour::StartRoutine(Routine routine) {
    // A general engine refuses routines on inactive objects; so do we.
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("routine not started: " + name() + " is inactive");
        // 0 tells the caller that nothing was started.
        return 0;
    }
    return RoutineRunner::Start(this, std::move(routine), name());
}

void Behaviour::StopRoutine(RoutineId id) { RoutineRunner::Stop(this, id); }

void Behaviour::StopAllRoutines() { RoutineRunner::StopAll(this); }

}  // namespace platform
