#pragma once
// Base of the joints. A joint sits on the object of its own body and binds that body to
// `connectedBody` (or to the world when there is none). Anchor and axes are in the own object's
// local space; the connected side is taken where the anchor is when the joint first comes into
// the world, so a template's rest pose is the joint's rest pose. Destroying or disabling the
// component removes the joint from the simulation.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class btGeneric6DofSpring2Constraint;

namespace engine {

class PhysicsWorld;

class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    Rigidbody* connectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    glm::vec3 anchor() const { return _anchor; }
    void SetAnchor(glm::vec3 anchor);
    // The joint's primary axis (a hinge turns about it) and a second axis that fixes the frame.
    glm::vec3 axis() const { return _axis; }
    void SetAxis(glm::vec3 axis);
    glm::vec3 secondaryAxis() const { return _secondaryAxis; }
    void SetSecondaryAxis(glm::vec3 axis);
    // Whether the two bound bodies still collide with each other (off by default).
    bool enableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);

    // Whether the joint currently acts in the simulation.
    bool IsInWorld() const { return _inWorld; }
    // The joint's own body (on the same object).
    Rigidbody* body() const;
    // Distance between the joint's points on its two bodies: zero for a joint that holds.
    float separation() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Applies limits, springs and targets to the live constraint. Frame axes: x = axis,
    // y = secondary axis, z = their cross product.
    virtual void Configure(btGeneric6DofSpring2Constraint& constraint) = 0;
    btGeneric6DofSpring2Constraint* constraint() const { return _constraint.get(); }
    // Settings changed: re-apply them now if the joint is live.
    void Reconfigure();
    // Frame changed (anchor, axes, bodies): the joint is rebuilt before the next step.
    void MarkFrameDirty();

private:
    friend class PhysicsWorld;
    Ref<Rigidbody> _connectedBody;
    glm::vec3 _anchor{0.0f};
    glm::vec3 _axis{1, 0, 0};
    glm::vec3 _secondaryAxis{0, 1, 0};
    bool _enableCollision = false;

    std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;
    Rigidbody* _builtOwn = nullptr;
    Rigidbody* _builtConnected = nullptr;
    bool _inWorld = false;
    bool _needsBuild = true;
    long _serial = 0;
};

}  // namespace engine
