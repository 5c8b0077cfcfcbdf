#pragma once
// Base of every behaviour attached to a scene object. Override the callbacks you need; the
// runtime calls them in the order of the frame (see Runtime.h) and, within one phase, in the
// order of the execution-order table.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;

class Component : public Object {
public:
    ~Component() override = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The three per-frame callbacks do nothing here but note that this component's type does not
    // override them, so the runtime stops calling them on it. An override need not call these.
    virtual void OnPhysicsStep() { _notOverridden |= kPhysicsStepCallback; }
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnFrame() { _notOverridden |= kFrameCallback; }
    virtual void OnLateFrame() { _notOverridden |= kLateFrameCallback; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool paused) {}
    virtual void OnAppFocus(bool focused) {}

    SceneObject& gameObject() const { return *_owner; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Position of this component's type in the execution order (lower runs first).
    int ExecutionPriority() const { return _priority; }

private:
    friend class SceneObject;
    friend class Runtime;
    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _created = false;   // OnCreate has run
    bool _started = false;   // OnStart has run
    bool _enabledCalled = false;  // between OnEnable and OnDisable
    bool _destroyed = false;
    int _priority = 0;
    long _sequence = 0;      // creation order, ties in the execution order
    enum : unsigned char { kPhysicsStepCallback = 1, kFrameCallback = 2, kLateFrameCallback = 4 };
    unsigned char _notOverridden = 0;  // per-frame callbacks found to be the empty ones above
};

}  // namespace engine
