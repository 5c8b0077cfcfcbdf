// Joints: built from the bodies' current poses when both are in the world.
#include <cmath>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The joint's frame in world space: origin at the anchor, x along the axis, y along the
// secondary axis (made orthogonal).
btTransform JointFrame(const Joint& joint) {
    Transform& t = joint.transform();
    glm::quat r = t.rotation();
    glm::vec3 x = glm::normalize(r * joint.axis());
    glm::vec3 y = r * joint.secondaryAxis();
    y = y - x * glm::dot(x, y);
    if (glm::length(y) < 1e-5f) y = std::abs(x.y) < 0.9f ? glm::vec3(0, 1, 0) - x * x.y : glm::vec3(1, 0, 0) - x * x.x;
    y = glm::normalize(y);
    glm::vec3 z = glm::cross(x, y);
    btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return btTransform(basis, bt::ToBt(t.TransformPoint(joint.anchor())));
}

// What a joint's rows can move of a body: nothing of a static or kinematic one (the world too).
bool TurnsInPlane(const btRigidBody& body) {
    const btVector3& angular = body.getAngularFactor();
    return body.isStaticOrKinematicObject() || (angular.x() == 0 && angular.y() == 0);
}

bool HeldInPlane(const btRigidBody& body) {
    return body.isStaticOrKinematicObject() || body.getLinearFactor().z() == 0;
}

// A joint between two bodies held in the side-view plane need not hold them there itself: its rows
// across the plane (along z, and turning about an axis in the plane) move neither body and only
// cost solver time. Those axes are left free. Axes are judged on the joint's frame in the world
// (x, y, z of the frame, linear then angular), which side-view motion keeps in or across the plane.
void LeaveOutAxesAcrossThePlane(btGeneric6DofSpring2Constraint& c) {
    btRigidBody& a = c.getRigidBodyA();
    btRigidBody& b = c.getRigidBodyB();
    if (!TurnsInPlane(a) || !TurnsInPlane(b)) return;
    const bool heldInPlane = HeldInPlane(a) && HeldInPlane(b);
    const btMatrix3x3 frame = a.getWorldTransform().getBasis() * c.getFrameOffsetA().getBasis();
    constexpr btScalar kAcross = 0.9999f, kInPlane = 1e-4f;
    btVector3 linearLo, linearHi, angularLo, angularHi;
    c.getLinearLowerLimit(linearLo);
    c.getLinearUpperLimit(linearHi);
    c.getAngularLowerLimit(angularLo);
    c.getAngularUpperLimit(angularHi);
    for (int i = 0; i < 3; ++i) {
        const btScalar z = frame.getColumn(i).z();
        if (heldInPlane && std::abs(z) > kAcross) {
            linearLo[i] = 1;  // lower above upper: free
            linearHi[i] = -1;
            c.enableSpring(i, false);
            c.enableMotor(i, false);
        }
        if (std::abs(z) < kInPlane) {
            angularLo[i] = 1;
            angularHi[i] = -1;
            c.enableSpring(3 + i, false);
            c.enableMotor(3 + i, false);
        }
    }
    c.setLinearLowerLimit(linearLo);
    c.setLinearUpperLimit(linearHi);
    c.setAngularLowerLimit(angularLo);
    c.setAngularUpperLimit(angularHi);
}

}  // namespace

void PhysicsWorld::BuildJoint(Joint& j) {
    RemoveJoint(j);
    j._needsBuild = false;
    if (!j.isActiveAndEnabled()) return;
    Rigidbody* own = j.body();
    if (!own || !own->_inWorld) return;
    Rigidbody* connected = j._connectedBody.Get();
    // A joint whose connected body has gone binds nothing (it does not pin to the world).
    if (j._connectedBody.Raw() && !connected) return;
    if (connected && !connected->_inWorld) return;
    if (connected == own) return;
    btTransform frame = JointFrame(j);
    btRigidBody& bodyB = *own->_body;
    btRigidBody& bodyA = connected ? *connected->_body : btTypedConstraint::getFixedBody();
    btTransform inA = bodyA.getWorldTransform().inverse() * frame;
    btTransform inB = bodyB.getWorldTransform().inverse() * frame;
    // A is the connected side, so offsets and angles read as the own body relative to it.
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(bodyA, bodyB, inA, inB, RO_XYZ);
    for (int axis = 0; axis < 6; ++axis) {
        constraint->setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axis);
        constraint->setParam(BT_CONSTRAINT_STOP_CFM, 0.0f, axis);
    }
    j._constraint = std::move(constraint);
    ConfigureJoint(j);
    _parts->world->addConstraint(j._constraint.get(), !j._enableCollision);
    j._builtOwn = own;
    j._builtConnected = connected;
    j._inWorld = true;
}

void PhysicsWorld::ConfigureJoint(Joint& j) {
    if (!j._constraint) return;
    j.Configure(*j._constraint);
    LeaveOutAxesAcrossThePlane(*j._constraint);
}

void PhysicsWorld::LocksChanged(Rigidbody& body) {
    for (Joint* j : _joints)
        if (j->_inWorld && (j->_builtOwn == &body || j->_builtConnected == &body)) ConfigureJoint(*j);
}

void PhysicsWorld::RemoveJoint(Joint& j) {
    if (j._constraint) _parts->world->removeConstraint(j._constraint.get());
    j._constraint.reset();
    j._builtOwn = j._builtConnected = nullptr;
    j._inWorld = false;
}

void PhysicsWorld::RemoveJointsOf(Rigidbody& body) {
    for (Joint* j : _joints)
        if (j->_inWorld && (j->_builtOwn == &body || j->_builtConnected == &body)) {
            RemoveJoint(*j);
            j->_needsBuild = true;
        }
}

}  // namespace engine
