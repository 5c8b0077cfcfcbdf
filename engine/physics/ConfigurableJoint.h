#pragma once
// A six-axis joint: each linear and angular axis is locked, limited or free, and linear drives
// pull the own body's anchor toward `targetPosition` with springs. `targetPosition` is the offset
// of the own body's anchor from its rest point, in the connected body's joint axes (x = axis,
// y = secondary axis), so moving it shifts the own body relative to the connected one.
#include "engine/physics/Joint.h"

namespace engine {

enum class ConfigurableJointMotion { Locked, Limited, Free };

struct JointDrive {
    float positionSpring = 0.0f;  // force per metre (or torque per radian)
    float positionDamper = 0.0f;  // force per metre per second
};

class ConfigurableJoint : public Joint {
public:
    ConfigurableJointMotion xMotion() const { return _linear[0]; }
    ConfigurableJointMotion yMotion() const { return _linear[1]; }
    ConfigurableJointMotion zMotion() const { return _linear[2]; }
    void SetXMotion(ConfigurableJointMotion m) { SetLinearMotion(0, m); }
    void SetYMotion(ConfigurableJointMotion m) { SetLinearMotion(1, m); }
    void SetZMotion(ConfigurableJointMotion m) { SetLinearMotion(2, m); }
    ConfigurableJointMotion angularXMotion() const { return _angular[0]; }
    ConfigurableJointMotion angularYMotion() const { return _angular[1]; }
    ConfigurableJointMotion angularZMotion() const { return _angular[2]; }
    void SetAngularXMotion(ConfigurableJointMotion m) { SetAngularMotion(0, m); }
    void SetAngularYMotion(ConfigurableJointMotion m) { SetAngularMotion(1, m); }
    void SetAngularZMotion(ConfigurableJointMotion m) { SetAngularMotion(2, m); }

    // Distance the anchor may move from its rest point along each Limited linear axis.
    float linearLimit() const { return _linearLimit; }
    void SetLinearLimit(float distance);
    // Symmetric limit in degrees for each Limited angular axis.
    float angularLimit(int axis) const { return _angularLimit[axis]; }
    void SetAngularLimit(int axis, float degrees);

    JointDrive xDrive() const { return _drive[0]; }
    JointDrive yDrive() const { return _drive[1]; }
    JointDrive zDrive() const { return _drive[2]; }
    void SetXDrive(JointDrive d) { SetDrive(0, d); }
    void SetYDrive(JointDrive d) { SetDrive(1, d); }
    void SetZDrive(JointDrive d) { SetDrive(2, d); }
    // One drive for all three angular axes, pulling back to the rest orientation.
    JointDrive angularDrive() const { return _angularDrive; }
    void SetAngularDrive(JointDrive d);

    glm::vec3 targetPosition() const { return _targetPosition; }
    void SetTargetPosition(glm::vec3 target);

    // Current offset of the own anchor from its rest point, in the joint axes.
    glm::vec3 currentOffset() const;

protected:
    void Configure(btGeneric6DofSpring2Constraint& constraint) override;

private:
    void SetLinearMotion(int axis, ConfigurableJointMotion motion);
    void SetAngularMotion(int axis, ConfigurableJointMotion motion);
    void SetDrive(int axis, JointDrive drive);

    ConfigurableJointMotion _linear[3] = {ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free};
    ConfigurableJointMotion _angular[3] = {ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                           ConfigurableJointMotion::Free};
    float _linearLimit = 0.0f;
    float _angularLimit[3] = {0.0f, 0.0f, 0.0f};
    JointDrive _drive[3];
    JointDrive _angularDrive;
    glm::vec3 _targetPosition{0.0f};
};

}  // namespace engine
