/*
 * Ties a collider's life and settings to the physics world: enabling registers it, disabling or
 * destroying it unregisters it. Setters that affect the simulation store the value, then discard
 * the built shape and flag the world, which leaves the rebuilding for later.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() { _serial = PhysicsWorld::Get()._nextSerial++; }

Collider::~Collider() { PhysicsWorld::Get().Unregister(*this); }

void Collider::OnEnable() { PhysicsWorld::Get().Register(*this); }
void Collider::OnDisable() { PhysicsWorld::Get().Unregister(*this); }

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    MarkShapeDirty();
}

void Collider::SetCenter(glm::vec3 center) {
    _center = center;
    MarkShapeDirty();
}

void Collider::SetFriction(float friction) {
    _friction = friction < 0.0f ? 0.0f : friction;
    MarkShapeDirty();
}

void Collider::SetBounciness(float bounciness) {
    _bounciness = bounciness < 0.0f ? 0.0f : (bounciness > 1.0f ? 1.0f : bounciness);
    MarkShapeDirty();
}

void Collider::MarkShapeDirty() {
    if (!_inWorld && !_needsResolve) return;
    // Rebuilt from scratch: detach now so nothing refers to the old shape.
    PhysicsWorld& world = PhysicsWorld::Get();
    // Detaching must come before the reset, because Bullet objects hold plain pointers to their
    // shapes.
    world.DetachCollider(*this);
    _shape.reset();
    _needsResolve = true;
    world.MarkDirty();
}

bool Collider::ContainsPoint(glm::vec3 worldPoint) const {
    const Transform& t = transform();
    // Only position, centre and rotation are undone here. The point keeps its world-scale lengths,
    // so the shape must scale its own size to match.
    glm::vec3 local = glm::inverse(t.rotation()) * (worldPoint - t.TransformPoint(_center));
    return ContainsShapePoint(local, t.lossyScale());
}

}  // namespace engine
