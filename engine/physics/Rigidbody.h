#pragma once
// A simulated body. Its colliders are the non-trigger colliders on its own object and on
// descendants that have no body of their own. The body's pose and its object's Transform stay in
// sync: after each physics step the Transform takes the body's pose, and a Transform moved by code
// teleports the body (keeping its velocity) at the next step.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;

enum class CollisionDetectionMode { Discrete, Continuous };

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void SetMass(float mass);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use);

    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(glm::vec3 omega);
    // Velocity of a world point moving with the body.
    glm::vec3 GetPointVelocity(glm::vec3 worldPoint) const;

    // The body's pose (its object's pivot). Setting either moves the Transform as well.
    glm::vec3 position() const;
    void SetPosition(glm::vec3 position);
    glm::quat rotation() const;
    void SetRotation(glm::quat rotation);

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(glm::vec3 force, glm::vec3 worldPosition, ForceMode mode = ForceMode::Force);

    // Locks all rotation while set, on top of `constraints` (which it leaves untouched).
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    // A kinematic body ignores forces and gravity and moves only where code puts it.
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);

    // The angular speed is clamped to this after the solver, every step (radians per second).
    float maxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float omega);

    CollisionDetectionMode collisionDetectionMode() const { return _collisionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    // Poses of the last two steps, for drawing in between (alpha = Time::interpolationAlpha()).
    glm::vec3 InterpolatedPosition(float alpha) const;
    glm::quat InterpolatedRotation(float alpha) const;

    // The colliders that make up this body (non-triggers), in a stable order.
    const std::vector<Collider*>& colliders() const { return _colliders; }
    bool IsInWorld() const { return _inWorld; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void ApplyLocks();
    void ApplyMassProperties();
    void ApplyDamping();
    glm::vec3 LinearFactor() const;
    glm::vec3 AngularFactor() const;

    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<btCompoundShape> _shape;
    std::vector<Collider*> _colliders;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _freezeRotation = false;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    float _maxAngularVelocity = 7.0f;
    CollisionDetectionMode _collisionMode = CollisionDetectionMode::Continuous;

    // World bookkeeping.
    bool _inWorld = false;
    bool _needsRebuild = true;
    long _serial = 0;
    int _depth = 0;  // hierarchy depth, so parents are written back before children
    glm::vec3 _syncedPosition{0.0f};
    glm::quat _syncedRotation{1, 0, 0, 0};
    std::uint64_t _syncedStamp = 0;  // Transform::ChangeStamp() when the synced pose was read
    glm::vec3 _previousPosition{0.0f}, _currentPosition{0.0f};
    glm::quat _previousRotation{1, 0, 0, 0}, _currentRotation{1, 0, 0, 0};
};

}  // namespace engine
