#include "engine/physics/Joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Joint::Joint() { _serial = PhysicsWorld::Get()._nextSerial++; }

// Unregister returns early for a joint already removed, so destruction after OnDisable does no
// harm.
Joint::~Joint() { PhysicsWorld::Get().Unregister(*this); }

void Joint::OnEnable() { PhysicsWorld::Get().Register(*this); }
void Joint::OnDisable() { PhysicsWorld::Get().Unregister(*this); }

Rigidbody* Joint::body() const { return gameObject().GetComponent<Rigidbody>(); }

float Joint::separation() const {
    if (!_constraint) return 0.0f;
    // Refreshes the cached world frames from the bodies' current poses before their origins are
    // compared.
    _constraint->calculateTransforms();
    btVector3 gap = _constraint->getCalculatedTransformA().getOrigin() - _constraint->getCalculatedTransformB().getOrigin();
    return static_cast<float>(gap.length());
}

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody.Reset(body);
    MarkFrameDirty();
}

void Joint::SetAnchor(glm::vec3 anchor) {
    _anchor = anchor;
    MarkFrameDirty();
}

void Joint::SetAxis(glm::vec3 axis) {
    // A near-zero axis gives no direction for a frame, so the old one stays and no rebuild is
    // requested.
    if (glm::length(axis) < 1e-6f) return;
    _axis = axis;
    MarkFrameDirty();
}

void Joint::SetSecondaryAxis(glm::vec3 axis) {
    if (glm::length(axis) < 1e-6f) return;
    _secondaryAxis = axis;
    MarkFrameDirty();
}

void Joint::SetEnableCollision(bool enable) {
    _enableCollision = enable;
    MarkFrameDirty();
}

void Joint::Reconfigure() {
    if (_constraint) PhysicsWorld::Get().ConfigureJoint(*this);
}

void Joint::MarkFrameDirty() {
    _needsBuild = true;
    PhysicsWorld::Get().MarkDirty();
}

}  // namespace engine
