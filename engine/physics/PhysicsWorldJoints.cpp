// Joints: built from the bodies' current poses when both are in the world.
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
    j.Configure(*constraint);
    _parts->world->addConstraint(constraint.get(), !j._enableCollision);
    j._constraint = std::move(constraint);
    j._builtOwn = own;
    j._builtConnected = connected;
    j._inWorld = true;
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
