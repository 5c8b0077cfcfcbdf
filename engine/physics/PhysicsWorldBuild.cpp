// Bringing bodies, colliders and joints into the Bullet world, and keeping poses in sync.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Counts the ancestors of a transform: a root gives 0, its grandchild 2. Flush sorts bodies by
// this number so that parents come before their children.
int DepthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

// World pose of a collider's shape: its object's pose moved by the (scaled) centre.
btTransform ShapePose(Collider& c) {
    Transform& t = c.transform();
    // TransformPoint carries the object's scale into the centre's offset. The resulting pose
    // itself holds no scale, so the shape has to be created at the right size, which
    // ResolveCollider does through CreateShape.
    return bt::MakeTransform(t.TransformPoint(c.center()), t.rotation());
}

// Drops every occurrence of the pointer and leaves the list as it is when there is none. The
// object pointed to is not deleted.
template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

// Brings pending changes into the Bullet world in a fixed order: colliders, bodies, joints. A call
// during a step returns with _dirty still set, so the work waits for a later call. The flag is
// cleared first because DetachCollider may set it again during the pass, which then costs one more
// pass.
void PhysicsWorld::Flush() {
    if (!_dirty || _stepping) return;
    _dirty = false;
    // Two stable sorts give an order by depth, then by serial within a depth. Serials 3, 1, 2 with
    // depths 0, 1, 0 end up as 2, 3, 1. SyncOut relies on parents coming first.
    std::stable_sort(_bodies.begin(), _bodies.end(), [](const Rigidbody* a, const Rigidbody* b) {
        return a->_serial < b->_serial;
    });
    // Depths are worked out afresh because objects may have been reparented since the last pass.
    for (Rigidbody* b : _bodies) b->_depth = DepthOf(b->transform());
    std::stable_sort(_bodies.begin(), _bodies.end(),
                     [](const Rigidbody* a, const Rigidbody* b) { return a->_depth < b->_depth; });
    std::stable_sort(_colliders.begin(), _colliders.end(),
                     [](const Collider* a, const Collider* b) { return a->_serial < b->_serial; });
    // Colliders go first, since attaching one marks its body for the rebuild in the next loop.
    for (Collider* c : _colliders)
        if (c->_needsResolve) ResolveCollider(*c);
    for (Rigidbody* b : _bodies)
        if (b->_needsRebuild) RebuildBody(*b);
    // Joints come last because BuildJoint needs its bodies in the world. One that could not be
    // built stays out of the world and is tried again on each pass.
    for (Joint* j : _joints)
        if (j->_needsBuild || !j->_inWorld) BuildJoint(*j);
}

void PhysicsWorld::ResolveCollider(Collider& c) {
    c._needsResolve = false;
    Rigidbody* body = nullptr;
    for (Transform* t = &c.transform(); t && !body; t = t->parent()) {
        Rigidbody* candidate = t->gameObject().GetComponent<Rigidbody>();
        if (candidate && std::find(_bodies.begin(), _bodies.end(), candidate) != _bodies.end()) body = candidate;
    }
    if (body && c.IsStaticOnly()) body = nullptr;  // terrain stays where it was built
    glm::vec3 scale = c.transform().lossyScale();
    bool sameAsBefore = c._inWorld && c._body == body && c._shape && c._shapeScale == scale;
    if (sameAsBefore) return;
    DetachCollider(c);
    c._shape = c.CreateShape(scale);
    c._shapeScale = scale;
    if (!c._shape) return;
    c._shape->setUserPointer(&c);
    c._body = body;
    c._inWorld = true;
    if (body && !c._isTrigger) {
        body->_colliders.push_back(&c);
        std::sort(body->_colliders.begin(), body->_colliders.end(),
                  [](const Collider* a, const Collider* b) { return a->_serial < b->_serial; });
        body->_needsRebuild = true;
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c._shape.get());
    object->setWorldTransform(ShapePose(c));
    object->setUserIndex(kColliderObject);
    object->setUserPointer(&c);
    object->setFriction(c._friction);
    object->setRestitution(c._bounciness);
    int flags = 0;
    if (c._isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (body) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        object->setActivationState(ISLAND_SLEEPING);  // moved only when its Transform moves
    }
    if (c._shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    object->setCollisionFlags(flags);
    _parts->world->addCollisionObject(object.get());
    _parts->world->updateSingleAabb(object.get());
    c._object = std::move(object);
    c._syncedPosition = c.transform().position();
    c._syncedRotation = c.transform().rotation();
    c._syncedStamp = Transform::ChangeStamp();
}

// Undoes either form of attachment. A trigger on a body has its own object and takes the first
// branch, so its body needs no rebuild.
void PhysicsWorld::DetachCollider(Collider& c) {
    if (c._object) {
        _parts->world->removeCollisionObject(c._object.get());
        c._object.reset();
    } else if (c._body) {
        Rigidbody& body = *c._body;
        EraseValue(body._colliders, &c);
        // The compound holds a plain pointer to the shape, so the child has to leave while the
        // shape still exists.
        if (body._shape && c._shape) body._shape->removeChildShape(c._shape.get());
        body._needsRebuild = true;
        _dirty = true;
    }
    c._body = nullptr;
    c._childIndex = -1;
    c._inWorld = false;
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody& body) {
    if (body._inWorld) _parts->world->removeRigidBody(body._body.get());
    body._inWorld = false;
}

void PhysicsWorld::RebuildBody(Rigidbody& b) {
    b._needsRebuild = false;
    bool wasInWorld = b._inWorld;
    RemoveBodyFromWorld(b);
    Transform& t = b.transform();
    glm::vec3 bodyPos = wasInWorld ? b._currentPosition : t.position();
    glm::quat bodyRot = wasInWorld ? b._currentRotation : t.rotation();
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b._colliders.size()));
    btTransform inverseBody = bt::MakeTransform(t.position(), t.rotation()).inverse();
    float friction = 0.0f, bounce = 0.0f;
    for (size_t i = 0; i < b._colliders.size(); ++i) {
        Collider& c = *b._colliders[i];
        compound->addChildShape(inverseBody * ShapePose(c), c._shape.get());
        c._childIndex = static_cast<int>(i);
        friction = std::max(friction, c._friction);
        bounce = std::max(bounce, c._bounciness);
    }
    // A single centred shape goes in as it is: Bullet sweeps only convex bodies for continuous
    // collision, and a compound of one child is not convex.
    bool single = compound->getNumChildShapes() == 1 && compound->getChildShape(0)->isConvex() &&
                  compound->getChildTransform(0).getOrigin().length2() < 1e-12f &&
                  compound->getChildTransform(0).getRotation().angleShortestPath(btQuaternion::getIdentity()) < 1e-5f;
    b._body->setCollisionShape(single ? compound->getChildShape(0) : compound.get());
    b._shape = std::move(compound);
    b._body->setFriction(b._colliders.empty() ? 0.5f : friction);
    b._body->setRestitution(bounce);
    b._body->setUserIndex(kBodyObject);
    b._body->setUserPointer(&b);
    b._body->setFlags(b._useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    btTransform pose = bt::MakeTransform(bodyPos, bodyRot);
    b._body->setWorldTransform(pose);
    b._body->setInterpolationWorldTransform(pose);
    if (!wasInWorld) {
        b._previousPosition = b._currentPosition = bodyPos;
        b._previousRotation = b._currentRotation = bodyRot;
        b._syncedPosition = t.position();
        b._syncedRotation = t.rotation();
        b._syncedStamp = Transform::ChangeStamp();
    }
    b.ApplyMassProperties();
    b.ApplyDamping();
    b.ApplyLocks();
    b._body->setActivationState(DISABLE_DEACTIVATION);
    _parts->world->addRigidBody(b._body.get());
    if (!b._useGravity || b._isKinematic) b._body->setGravity(btVector3(0, 0, 0));
    b._inWorld = true;
    LocksChanged(b);
}

void PhysicsWorld::SyncIn() {
    // A pose is worked out again only where its Transform or one of its parents changed since
    // it was last read.
    const std::uint64_t now = Transform::ChangeStamp();
    for (Rigidbody* b : _bodies) {
        if (!b->_inWorld) continue;
        if (b->_isKinematic) {
            b->_previousPosition = b->_currentPosition;
            b->_previousRotation = b->_currentRotation;
        }
        Transform& t = b->transform();
        if (t.UnchangedSince(b->_syncedStamp)) continue;
        glm::vec3 p = t.position();
        glm::quat q = t.rotation();
        b->_syncedStamp = now;
        if (p != b->_syncedPosition || q != b->_syncedRotation) {
            btTransform pose = bt::MakeTransform(p, q);
            b->_body->setWorldTransform(pose);
            // Kinematic bodies keep their last pose as the interpolation pose: Bullet derives their
            // velocity from the scripted motion, so contacts feel it.
            if (!b->_isKinematic) {
                b->_body->setInterpolationWorldTransform(pose);
                b->_previousPosition = p;
                b->_previousRotation = q;
            }
            b->_currentPosition = p;
            b->_currentRotation = q;
            b->_syncedPosition = p;
            b->_syncedRotation = q;
        }
    }
    for (Collider* c : _colliders) {
        if (!c->_object) continue;
        Transform& t = c->transform();
        if (t.UnchangedSince(c->_syncedStamp)) continue;
        glm::vec3 p = t.position();
        glm::quat q = t.rotation();
        c->_syncedStamp = now;
        if (p == c->_syncedPosition && q == c->_syncedRotation) continue;
        c->_object->setWorldTransform(ShapePose(*c));
        _parts->world->updateSingleAabb(c->_object.get());
        c->_syncedPosition = p;
        c->_syncedRotation = q;
    }
}

void PhysicsWorld::SyncOut() {
    // Only bodies the step moved are written back: a body at rest (or one held still by its locks)
    // keeps its Transform, and when nothing was written nothing needs reading back either.
    bool wrote = false;
    for (Rigidbody* b : _bodies) {
        if (!b->_inWorld || b->_isKinematic) continue;
        const btTransform& pose = b->_body->getWorldTransform();
        glm::vec3 position = bt::ToGlm(pose.getOrigin());
        glm::quat rotation = glm::normalize(bt::ToGlm(pose.getRotation()));
        b->_previousPosition = b->_currentPosition;
        b->_previousRotation = b->_currentRotation;
        if (position == b->_currentPosition && rotation == b->_currentRotation) continue;
        b->_currentPosition = position;
        b->_currentRotation = rotation;
        b->transform().SetPosition(position);
        b->transform().SetRotation(rotation);
        wrote = true;
    }
    if (!wrote) return;
    // Read back only after every write: a parent's move shifts its children's world poses.
    const std::uint64_t stamp = Transform::ChangeStamp();
    for (Rigidbody* b : _bodies) {
        if (!b->_inWorld) continue;
        b->_syncedPosition = b->transform().position();
        b->_syncedRotation = b->transform().rotation();
        b->_syncedStamp = stamp;
    }
}

}  // namespace engine
