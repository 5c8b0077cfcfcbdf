/*
 * Maps hinge settings in degrees onto the angular x axis of a six-axis Bullet constraint. Setters
 * store the value, and Reconfigure applies it at once only if a constraint exists; angles change
 * sign on the way in and out.
 */
#include "engine/physics/HingeJoint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace engine {

void HingeJoint::SetUseLimits(bool use) {
    _useLimits = use;
    Reconfigure();
}

void HingeJoint::SetLimits(JointLimits limits) {
    _limits = limits;
    Reconfigure();
}

void HingeJoint::SetUseSpring(bool use) {
    _useSpring = use;
    Reconfigure();
}

void HingeJoint::SetSpring(JointSpring spring) {
    _spring = spring;
    Reconfigure();
}

float HingeJoint::angle() const {
    auto* c = constraint();
    if (!c) return 0.0f;
    c->calculateTransforms();
    // Bullet measures the connected side against the own one; the game reads it the other way.
    return -glm::degrees(static_cast<float>(c->getAngle(0)));
}

void HingeJoint::Configure(btGeneric6DofSpring2Constraint& c) {
    c.setLinearLowerLimit(btVector3(0, 0, 0));
    c.setLinearUpperLimit(btVector3(0, 0, 0));
    // Turning about the frame's x axis (the hinge axis) only.
    if (_useLimits) {
        // Negating reverses the order, so the larger limit gives the lower bound: -30 and 45
        // degrees become lo = -45 and hi = 30, in radians.
        float lo = -glm::radians(std::max(_limits.min, _limits.max));
        float hi = -glm::radians(std::min(_limits.min, _limits.max));
        c.setAngularLowerLimit(btVector3(lo, 0, 0));
        c.setAngularUpperLimit(btVector3(hi, 0, 0));
    } else {
        // Bullet treats a lower limit above the upper one as a free axis; y and z stay locked at
        // 0.
        c.setAngularLowerLimit(btVector3(1, 0, 0));
        c.setAngularUpperLimit(btVector3(-1, 0, 0));
    }
    c.enableSpring(3, _useSpring);
    if (_useSpring) {
        c.setStiffness(3, _spring.spring, false);
        c.setDamping(3, _spring.damper, true);
        c.setEquilibriumPoint(3, -glm::radians(_spring.targetPosition));
    }
}

}  // namespace engine
