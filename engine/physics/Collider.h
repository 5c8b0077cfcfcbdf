#pragma once
// Base of every collider. A non-trigger collider belongs to the nearest Rigidbody on its object or
// above it and becomes part of that body's shape; without one it is static. A trigger collider
// never pushes anything: it reports OnTriggerEnter / OnTriggerExit to the components of both
// objects when it starts and stops overlapping another collider (at least one of the two must
// move with a body). Tags and layers are those of the collider's object.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    // Offset of the shape from the object's pivot, in the object's local axes.
    glm::vec3 center() const { return _center; }
    void SetCenter(glm::vec3 center);
    // Surface friction and bounce; a contact uses the product of both sides' friction.
    float friction() const { return _friction; }
    void SetFriction(float friction);
    float bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const { return _body; }
    // Whether the world point lies inside the shape (ray casts starting inside skip it).
    bool ContainsPoint(glm::vec3 worldPoint) const;
    bool IsInWorld() const { return _inWorld; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Builds the Bullet shape for the given world scale, centred on the local origin.
    virtual std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) = 0;
    // Point in the shape's own space (after centre and scale are taken out).
    virtual bool ContainsShapePoint(glm::vec3 point, glm::vec3 scale) const = 0;
    // A static-only shape (terrain) never joins a moving body.
    virtual bool IsStaticOnly() const { return false; }
    // Geometry changed: the shape is rebuilt before the next step.
    void MarkShapeDirty();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    bool _isTrigger = false;
    glm::vec3 _center{0.0f};
    float _friction = 0.6f;
    float _bounciness = 0.0f;

    // World bookkeeping.
    Rigidbody* _body = nullptr;                    // attached body (also for triggers)
    std::unique_ptr<btCollisionShape> _shape;      // the shape, as built
    std::unique_ptr<btCollisionObject> _object;    // own object (static colliders and triggers)
    glm::vec3 _shapeScale{1.0f};
    int _childIndex = -1;                          // index in the body's compound shape
    bool _inWorld = false;
    bool _needsResolve = true;
    long _serial = 0;
    glm::vec3 _syncedPosition{0.0f};
    glm::quat _syncedRotation{1, 0, 0, 0};
    std::uint64_t _syncedStamp = 0;  // Transform::ChangeStamp() when the synced pose was read
};

}  // namespace engine
