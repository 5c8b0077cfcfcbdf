#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Bullet needs a shape from the start, so an empty compound stands in until RebuildBody. There is
// no motion state; the world reads and writes the pose directly. The serial records the order of
// creation, which the world uses for sorting.
Rigidbody::Rigidbody() {
    PhysicsWorld& world = PhysicsWorld::Get();
    _shape = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, _shape.get(), btVector3(1, 1, 1));
    _body = std::make_unique<btRigidBody>(info);
    _body->setUserIndex(1);
    _body->setUserPointer(this);
    _serial = world._nextSerial++;
}

// The Bullet world holds plain pointers, so the body has to leave it before its members are
// destroyed. After OnDisable this is a second Unregister, which must be harmless.
Rigidbody::~Rigidbody() { PhysicsWorld::Get().Unregister(*this); }

void Rigidbody::OnEnable() { PhysicsWorld::Get().Register(*this); }
void Rigidbody::OnDisable() { PhysicsWorld::Get().Unregister(*this); }

void Rigidbody::SetMass(float mass) {
    // Bullet takes a mass of 0 as immovable, hence the lower limit.
    _mass = std::max(mass, 1e-4f);
    ApplyMassProperties();
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    ApplyDamping();
}

void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    PhysicsWorld::Get().BodyFlagsChanged(*this);
}

glm::vec3 Rigidbody::velocity() const { return bt::ToGlm(_body->getLinearVelocity()); }

// Frozen axes are zeroed first: (3, 4, 5) with Y frozen becomes (3, 0, 5).
void Rigidbody::SetVelocity(glm::vec3 v) { _body->setLinearVelocity(bt::ToBt(v * LinearFactor())); }

glm::vec3 Rigidbody::angularVelocity() const { return bt::ToGlm(_body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(glm::vec3 w) {
    glm::vec3 clamped = w * AngularFactor();
    float length = glm::length(clamped);
    // Shortens the vector without turning it: a spin of 14 with a limit of 7 is halved. The limit
    // is never negative, so the length is above 0 when divided by.
    if (length > _maxAngularVelocity) clamped *= _maxAngularVelocity / length;
    _body->setAngularVelocity(bt::ToBt(clamped));
}

// Adds the spin's share, w x r, with r measured from the centre of mass. A body at rest that spins
// with (0, 1, 0) moves at (0, 0, -1) at the offset (1, 0, 0).
glm::vec3 Rigidbody::GetPointVelocity(glm::vec3 worldPoint) const {
    glm::vec3 r = worldPoint - bt::ToGlm(_body->getCenterOfMassPosition());
    return velocity() + glm::cross(angularVelocity(), r);
}

// For a body in the world this is the physics pose, so a SetPosition shows up here only after
// SyncIn.
glm::vec3 Rigidbody::position() const { return _inWorld ? _currentPosition : transform().position(); }

void Rigidbody::SetPosition(glm::vec3 p) { transform().SetPosition(p); }

glm::quat Rigidbody::rotation() const { return _inWorld ? _currentRotation : transform().rotation(); }

void Rigidbody::SetRotation(glm::quat q) { transform().SetRotation(q); }

void Rigidbody::AddForce(glm::vec3 f, ForceMode mode) {
    // One NaN or infinite component makes the sum non-finite, and such a force would spoil the
    // body's velocity and pose.
    if (_isKinematic || !std::isfinite(f.x + f.y + f.z)) return;
    switch (mode) {
        case ForceMode::Force: _body->applyCentralForce(bt::ToBt(f)); break;
        // Bullet divides by the mass again: an acceleration of 3 at mass 2 is a force of 6.
        case ForceMode::Acceleration: _body->applyCentralForce(bt::ToBt(f * _mass)); break;
        case ForceMode::Impulse: _body->applyCentralImpulse(bt::ToBt(f)); break;
        case ForceMode::VelocityChange:
            // Setting the velocity bypasses Bullet's axis factors, so the locks are applied here.
            _body->setLinearVelocity(_body->getLinearVelocity() + bt::ToBt(f * LinearFactor()));
            break;
    }
}

void Rigidbody::AddTorque(glm::vec3 t, ForceMode mode) {
    if (_isKinematic || !std::isfinite(t.x + t.y + t.z)) return;
    // The world inertia depends on the current rotation, and the impulse and acceleration cases
    // read it.
    _body->updateInertiaTensor();
    switch (mode) {
        case ForceMode::Force: _body->applyTorque(bt::ToBt(t)); break;
        case ForceMode::Impulse: _body->applyTorqueImpulse(bt::ToBt(t)); break;
        case ForceMode::Acceleration: {
            // Torque that gives this angular acceleration: I * alpha, with I the world inertia.
            btMatrix3x3 inertia = _body->getInvInertiaTensorWorld();
            btVector3 alpha = bt::ToBt(t * AngularFactor());
            // The variable named inertia holds the inverse tensor, so inverting it gives the real
            // one.
            btMatrix3x3 full = inertia.inverse();
            _body->applyTorque(full * alpha);
            break;
        }
        case ForceMode::VelocityChange:
            _body->setAngularVelocity(_body->getAngularVelocity() + bt::ToBt(t * AngularFactor()));
            break;
    }
}

void Rigidbody::AddForceAtPosition(glm::vec3 f, glm::vec3 worldPosition, ForceMode mode) {
    if (_isKinematic || !std::isfinite(f.x + f.y + f.z)) return;
    // The lever arm from the centre of mass; a force off the centre also turns the body.
    btVector3 rel = bt::ToBt(worldPosition) - _body->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: _body->applyForce(bt::ToBt(f), rel); break;
        case ForceMode::Acceleration: _body->applyForce(bt::ToBt(f * _mass), rel); break;
        case ForceMode::Impulse: _body->applyImpulse(bt::ToBt(f), rel); break;
        // An impulse of mass times f changes the centre's velocity by f and adds the matching
        // spin.
        case ForceMode::VelocityChange: _body->applyImpulse(bt::ToBt(f * _mass), rel); break;
    }
}

// Works beside _constraints: switching it off leaves rotation axes frozen there still locked.
void Rigidbody::SetFreezeRotation(bool freeze) {
    if (_freezeRotation == freeze) return;
    _freezeRotation = freeze;
    ApplyLocks();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    ApplyLocks();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    if (kinematic) {
        // Leftover velocity must not carry on once scripts drive the body.
        _body->setLinearVelocity(btVector3(0, 0, 0));
        _body->setAngularVelocity(btVector3(0, 0, 0));
    }
    PhysicsWorld::Get().BodyFlagsChanged(*this);
}

// Applied by the next SetAngularVelocity; the present spin is not changed here.
void Rigidbody::SetMaxAngularVelocity(float omega) { _maxAngularVelocity = std::max(omega, 0.0f); }

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    _collisionMode = mode;
    PhysicsWorld::Get().BodyFlagsChanged(*this);
}

// Blends the last two poses. From 2 to 4, alpha 0.25 gives 2.5; alpha above 1 stays at 4 and does
// not extrapolate.
glm::vec3 Rigidbody::InterpolatedPosition(float alpha) const {
    return glm::mix(_previousPosition, _currentPosition, std::clamp(alpha, 0.0f, 1.0f));
}

glm::quat Rigidbody::InterpolatedRotation(float alpha) const {
    return glm::slerp(_previousRotation, _currentRotation, std::clamp(alpha, 0.0f, 1.0f));
}

glm::vec3 Rigidbody::LinearFactor() const {
    return {HasAny(_constraints, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasAny(_constraints, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasAny(_constraints, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

glm::vec3 Rigidbody::AngularFactor() const {
    if (_freezeRotation) return glm::vec3(0.0f);
    return {HasAny(_constraints, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
            HasAny(_constraints, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
            HasAny(_constraints, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

void Rigidbody::ApplyLocks() {
    glm::vec3 linear = LinearFactor(), angular = AngularFactor();
    _body->setLinearFactor(bt::ToBt(linear));
    _body->setAngularFactor(bt::ToBt(angular));
    // A locked axis also stops moving at once.
    _body->setLinearVelocity(_body->getLinearVelocity() * bt::ToBt(linear));
    _body->setAngularVelocity(_body->getAngularVelocity() * bt::ToBt(angular));
    if (_inWorld) PhysicsWorld::Get().LocksChanged(*this);
}

void Rigidbody::ApplyDamping() {
    // Bullet damps by (1 - d)^dt per second; this keeps small drags close to v' = -drag * v.
    float linear = std::clamp(1.0f - std::exp(-_drag), 0.0f, 1.0f);
    // A drag of 0.1 gives 0.095, which leaves 0.905 of the speed after one second, the same as
    // e^-0.1. Even a large drag does not exceed 1.
    float angular = std::clamp(1.0f - std::exp(-_angularDrag), 0.0f, 1.0f);
    _body->setDamping(linear, angular);
}

// Reads _shape, which is the compound even when the body uses its only child directly.
void Rigidbody::ApplyMassProperties() {
    if (_isKinematic) {
        // With no mass, forces and contacts cannot move the body. The stored _mass is kept for a
        // return to dynamic.
        _body->setMassProps(0, btVector3(0, 0, 0));
        _body->setCollisionFlags(_body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        _body->updateInertiaTensor();
        return;
    }
    _body->setCollisionFlags(_body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    btVector3 inertia(0, 0, 0);
    int children = _shape->getNumChildShapes();
    if (children == 1) {
        // One shape: its own exact inertia, moved to the pivot (parallel axes).
        _shape->getChildShape(0)->calculateLocalInertia(_mass, inertia);
        btVector3 d = _shape->getChildTransform(0).getOrigin();
        // Mass 2 at offset (0, 1, 0) adds (2, 0, 2): nothing about the axis through the offset.
        inertia += _mass * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                     d.x() * d.x() + d.y() * d.y());
    } else if (children > 1) {
        _shape->calculateLocalInertia(_mass, inertia);
    } else {
        // Without colliders, a small sphere supplies the inertia; Bullet treats zero inertia as
        // unable to turn.
        btSphereShape(0.1f).calculateLocalInertia(_mass, inertia);
    }
    _body->setMassProps(_mass, inertia);
    _body->updateInertiaTensor();
    // Continuous collision: sweep a sphere when a step moves the body further than its smallest half size.
    btVector3 lo, hi;
    _shape->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 ext = (hi - lo) * 0.5f;
    // The floor keeps very flat shapes from giving a sphere of almost no size; a body without
    // shapes uses a fixed value.
    float smallest = children ? std::max(0.01f, static_cast<float>(std::min({ext.x(), ext.y(), ext.z()}))) : 0.05f;
    bool ccd = _collisionMode == CollisionDetectionMode::Continuous;
    // Half sizes 0.5, 0.2 and 1 give a threshold of 0.1 and a sphere radius of 0.16, which is less
    // than the smallest half size. A threshold of 0 turns the sweep off.
    _body->setCcdMotionThreshold(ccd ? 0.5f * smallest : 0.0f);
    _body->setCcdSweptSphereRadius(ccd ? 0.8f * smallest : 0.0f);
    _body->setLinearFactor(bt::ToBt(LinearFactor()));
    _body->setAngularFactor(bt::ToBt(AngularFactor()));
}

}  // namespace engine
