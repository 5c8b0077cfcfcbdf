/*
 * Ties a component to its owner and to the runtime, which does the actual work for enabling and
 * routines.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {

Transform& Component::transform() const { return _owner->transform(); }

void Component::SetEnabled(bool enabled) {
    // Setting the current value again stops here, so Runtime hears of real changes only, and hears
    // after the flag has its new value.
    if (_enabled == enabled) return;
    _enabled = enabled;
    Runtime::Get().ComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return _enabled && _owner && _owner->activeInHierarchy() && IsLive(); }

RoutineHandle Component::StartRoutine(Routine routine) { return Runtime::Get().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(const RoutineHandle& handle) { Runtime::Get().StopRoutine(handle); }
void Component::StopAllRoutines() { Runtime::Get().StopRoutines(*this); }

}  // namespace engine
