/*
 * Holds a joint's limits, springs and target as plain fields and writes them to a Bullet six-axis
 * constraint. Most setters store a value and ask for a reconfigure; Configure then derives the
 * full setup from the fields, so it can be run repeatedly on one constraint. The target position
 * takes a shorter path and goes straight to the live constraint.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <algorithm>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/BulletConvert.h"

namespace engine {

void ConfigurableJoint::SetLinearMotion(int axis, ConfigurableJointMotion motion) {
    _linear[axis] = motion;
    Reconfigure();
}

void ConfigurableJoint::SetAngularMotion(int axis, ConfigurableJointMotion motion) {
    _angular[axis] = motion;
    Reconfigure();
}

void ConfigurableJoint::SetLinearLimit(float distance) {
    _linearLimit = std::max(distance, 0.0f);
    Reconfigure();
}

void ConfigurableJoint::SetAngularLimit(int axis, float degrees) {
    // The limit is used on both sides of zero, so its sign is dropped.
    _angularLimit[std::clamp(axis, 0, 2)] = std::abs(degrees);
    Reconfigure();
}

void ConfigurableJoint::SetDrive(int axis, JointDrive drive) {
    _drive[axis] = drive;
    Reconfigure();
}

void ConfigurableJoint::SetAngularDrive(JointDrive drive) {
    _angularDrive = drive;
    Reconfigure();
}

void ConfigurableJoint::SetTargetPosition(glm::vec3 target) {
    _targetPosition = target;
    // With no constraint yet, the stored target waits for Configure to apply it.
    if (auto* c = constraint())
        for (int i = 0; i < 3; ++i) c->setEquilibriumPoint(i, target[i]);
}

glm::vec3 ConfigurableJoint::currentOffset() const {
    auto* c = constraint();
    if (!c) return glm::vec3(0.0f);
    // Bullet caches the pivot offsets, so they are recomputed from the bodies' present transforms
    // before being read.
    c->calculateTransforms();
    return {static_cast<float>(c->getRelativePivotPosition(0)), static_cast<float>(c->getRelativePivotPosition(1)),
            static_cast<float>(c->getRelativePivotPosition(2))};
}

void ConfigurableJoint::Configure(btGeneric6DofSpring2Constraint& c) {
    btVector3 lo, hi;
    for (int i = 0; i < 3; ++i) {
        // Bullet reads lower > upper as free, equal as locked.
        switch (_linear[i]) {
            case ConfigurableJointMotion::Locked: lo[i] = hi[i] = 0; break;
            case ConfigurableJointMotion::Limited: lo[i] = -_linearLimit; hi[i] = _linearLimit; break;
            case ConfigurableJointMotion::Free: lo[i] = 1; hi[i] = -1; break;
        }
    }
    c.setLinearLowerLimit(lo);
    c.setLinearUpperLimit(hi);
    for (int i = 0; i < 3; ++i) {
        // Bullet wants radians: a limit of 30 degrees becomes about -0.524 to 0.524.
        float limit = glm::radians(_angularLimit[i]);
        switch (_angular[i]) {
            case ConfigurableJointMotion::Locked: lo[i] = hi[i] = 0; break;
            case ConfigurableJointMotion::Limited: lo[i] = -limit; hi[i] = limit; break;
            case ConfigurableJointMotion::Free: lo[i] = 1; hi[i] = -1; break;
        }
    }
    c.setAngularLowerLimit(lo);
    c.setAngularUpperLimit(hi);
    for (int i = 0; i < 3; ++i) {
        // A drive with neither spring nor damper switches its axis's spring off, so clearing a
        // drive takes effect on the next pass.
        bool linearSpring = _drive[i].positionSpring > 0.0f || _drive[i].positionDamper > 0.0f;
        c.enableSpring(i, linearSpring);
        if (linearSpring) {
            // The last argument lets Bullet cap a value that is too stiff for the time step.
            // Linear stiffness goes in uncapped, while damping and the angular values may be
            // reduced.
            c.setStiffness(i, _drive[i].positionSpring, false);
            c.setDamping(i, _drive[i].positionDamper, true);
            c.setEquilibriumPoint(i, _targetPosition[i]);
        }
        bool angularSpring = _angularDrive.positionSpring > 0.0f || _angularDrive.positionDamper > 0.0f;
        // Bullet numbers the angular axes 3 to 5, after the linear ones.
        c.enableSpring(3 + i, angularSpring);
        if (angularSpring) {
            c.setStiffness(3 + i, _angularDrive.positionSpring, true);
            c.setDamping(3 + i, _angularDrive.positionDamper, true);
            c.setEquilibriumPoint(3 + i, 0.0f);
        }
    }
}

}  // namespace engine
