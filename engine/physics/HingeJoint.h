#pragma once
// Binds two bodies at a point so they only turn about `axis` relative to each other, optionally
// within limits and pulled to a target angle by a spring.
#include "engine/physics/Joint.h"

namespace engine {

struct JointLimits {
    float min = 0.0f;  // degrees
    float max = 0.0f;
};

struct JointSpring {
    float spring = 0.0f;          // torque per radian
    float damper = 0.0f;          // torque per radian per second
    float targetPosition = 0.0f;  // degrees
};

class HingeJoint : public Joint {
public:
    bool useLimits() const { return _useLimits; }
    void SetUseLimits(bool use);
    JointLimits limits() const { return _limits; }
    void SetLimits(JointLimits limits);
    bool useSpring() const { return _useSpring; }
    void SetUseSpring(bool use);
    JointSpring spring() const { return _spring; }
    void SetSpring(JointSpring spring);

    // Current angle of the own body relative to the connected one, degrees in (-180, 180].
    float angle() const;

protected:
    void Configure(btGeneric6DofSpring2Constraint& constraint) override;

private:
    bool _useLimits = false;
    JointLimits _limits;
    bool _useSpring = false;
    JointSpring _spring;
};

}  // namespace engine
