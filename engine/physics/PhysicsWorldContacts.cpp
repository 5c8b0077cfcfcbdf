// Contact filtering, trigger overlaps and ray casts.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The user index tells what the untyped user pointer refers to, so it is checked before the cast.
// Objects with another index give null.
Collider* StandaloneCollider(const btCollisionObject& o) {
    return o.getUserIndex() == kColliderObject ? static_cast<Collider*>(o.getUserPointer()) : nullptr;
}
Rigidbody* BodyOf(const btCollisionObject& o) {
    return o.getUserIndex() == kBodyObject ? static_cast<Rigidbody*>(o.getUserPointer()) : nullptr;
}

// A standalone collider that does not move with a body never needs to meet another such one.
bool IsStatic(const btCollisionObject& o) {
    Collider* c = StandaloneCollider(o);
    // A body's object has no standalone collider and so is not static; neither is a trigger
    // attached to a body.
    return c && !c->attachedRigidbody();
}

// A sphere touches a terrain strip at one point. Points kept from earlier steps ride round with a
// spinning wheel and, at the joints between pieces, would push it off the ground: keep the deepest.
void KeepDeepestSphereContact(btPersistentManifold& m) {
    if (m.getNumContacts() < 2) return;
    auto isTerrain = [](const btCollisionObject* o) {
        return o->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
    };
    auto isSphere = [](const btCollisionObject* o) {
        return o->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    };
    // Bullet may put the terrain on either side, so both orders are tested. A body counts as a
    // sphere only when RebuildBody gave it the bare shape; a compound does not match.
    const btCollisionObject* a = m.getBody0();
    const btCollisionObject* b = m.getBody1();
    if (!((isTerrain(a) && isSphere(b)) || (isTerrain(b) && isSphere(a)))) return;
    // Distance is negative under penetration, so the smallest is the deepest: 0.01, -0.03 and
    // -0.01 select index 1. On a tie the first one stays.
    int deepest = 0;
    for (int i = 1; i < m.getNumContacts(); ++i)
        if (m.getContactPoint(i).getDistance() < m.getContactPoint(deepest).getDistance()) deepest = i;
    // removeContactPoint fills the gap with the last point, so the loop runs downwards. With three
    // points and the deepest at 2, removing 1 moves it to slot 1, and removing 0 moves it to slot
    // 0, where it remains.
    for (int i = m.getNumContacts() - 1; i >= 0; --i)
        if (i != deepest) m.removeContactPoint(i);
}

}  // namespace

// Turns a Bullet contact or ray result into a collider. A standalone collider ignores the index.
// For a body the index is a position in _colliders, which matches the compound's children after
// RebuildBody. Bodies with a bare shape report no child, so an index out of range, such as -1,
// falls back to the first collider.
Collider* PhysicsWorld::ColliderAt(const btCollisionObject& object, int childIndex) const {
    if (Collider* c = StandaloneCollider(object)) return c;
    Rigidbody* body = BodyOf(object);
    if (!body || body->_colliders.empty()) return nullptr;
    if (childIndex < 0 || childIndex >= static_cast<int>(body->_colliders.size())) return body->_colliders.front();
    return body->_colliders[childIndex];
}

// A body counts with the layer of its own object, even if its colliders sit on children with other
// layers. Untagged objects count as layer 0.
int PhysicsWorld::LayerOf(const btCollisionObject& object) const {
    if (Collider* c = StandaloneCollider(object)) return c->gameObject().layer();
    if (Rigidbody* b = BodyOf(object)) return b->gameObject().layer();
    return 0;
}

// Decides for whole objects, before contact points exist. ContactAllowed later repeats the layer
// and ignore tests for single colliders.
bool PhysicsWorld::ShouldCollide(const btCollisionObject& a, const btCollisionObject& b) const {
    if (IsStatic(a) && IsStatic(b)) return false;
    Collider* ca = StandaloneCollider(a);
    Collider* cb = StandaloneCollider(b);
    // A body's own triggers never report the body itself.
    if (ca && ca->attachedRigidbody() && ca->attachedRigidbody() == BodyOf(b)) return false;
    if (cb && cb->attachedRigidbody() && cb->attachedRigidbody() == BodyOf(a)) return false;
    // Two triggers on the same body do not report each other either.
    if (ca && cb && ca->attachedRigidbody() && ca->attachedRigidbody() == cb->attachedRigidbody()) return false;
    int la = LayerOf(a), lb = LayerOf(b);
    // Each row of the table is a 32-bit mask. Layers 2 and 5 test bit 5, value 32, in row 2. Only
    // the row of the first object is read, so the table has to be symmetric for the order not to
    // matter.
    if ((_layerCollides[la & 31] & (1u << (lb & 31))) == 0) return false;
    // Objects whose every collider pair is ignored never become a pair: no narrow phase for them.
    return _ignoredPairs.empty() || !EveryPairIgnored(a, b);
}

bool PhysicsWorld::EveryPairIgnored(const btCollisionObject& a, const btCollisionObject& b) const {
    // Lets a lone collider and a body's list be walked by the same loops without copying the list.
    struct Colliders {
        Collider* single = nullptr;
        const std::vector<Collider*>* list = nullptr;
        size_t size() const { return list ? list->size() : (single ? 1 : 0); }
        Collider* at(size_t i) const { return list ? (*list)[i] : single; }
    };
    auto collidersOf = [](const btCollisionObject& o) {
        Colliders c;
        if (Collider* standalone = StandaloneCollider(o)) c.single = standalone;
        else if (Rigidbody* body = BodyOf(o)) c.list = &body->_colliders;
        return c;
    };
    Colliders ca = collidersOf(a), cb = collidersOf(b);
    // A body without colliders has no pairs, and that must not count as all of them being ignored.
    if (ca.size() == 0 || cb.size() == 0) return false;
    for (size_t i = 0; i < ca.size(); ++i)
        for (size_t j = 0; j < cb.size(); ++j)
            if (!_ignoredPairs.count(std::minmax(ca.at(i)->_serial, cb.at(j)->_serial))) return false;
    return true;
}

// The check for one pair of colliders, using each collider's own layer. A side that cannot be
// traced to a collider lets the contact stand.
bool PhysicsWorld::ContactAllowed(const Collider* a, const Collider* b) const {
    if (!a || !b) return true;
    int la = a->gameObject().layer(), lb = b->gameObject().layer();
    if ((_layerCollides[la & 31] & (1u << (lb & 31))) == 0) return false;
    if (_ignoredPairs.empty()) return true;
    // Pairs are stored with the lower serial first, so 9 and 4 look up (4, 9) in either order.
    return _ignoredPairs.count(std::minmax(a->_serial, b->_serial)) == 0;
}

// Works on the manifolds left by collision detection. Contacts with triggers are only recorded as
// overlaps; from the others, the points that layers or ignored pairs forbid are removed.
void PhysicsWorld::FilterContacts() {
    btDispatcher& dispatcher = _parts->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject& a = *m->getBody0();
        const btCollisionObject& b = *m->getBody1();
        Collider* sa = StandaloneCollider(a);
        Collider* sb = StandaloneCollider(b);
        if ((sa && sa->isTrigger()) || (sb && sb->isTrigger())) {
            RecordTriggerContact(*m);
            continue;
        }
        KeepDeepestSphereContact(*m);
        // Runs downwards because a removal moves the last point into the gap, and that one has
        // been checked already.
        for (int p = m->getNumContacts() - 1; p >= 0; --p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (!ContactAllowed(ColliderAt(a, pt.m_index0), ColliderAt(b, pt.m_index1))) m->removeContactPoint(p);
        }
    }
}

void PhysicsWorld::RecordTriggerContact(btPersistentManifold& m) {
    const btCollisionObject& a = *m.getBody0();
    const btCollisionObject& b = *m.getBody1();
    for (int p = 0; p < m.getNumContacts(); ++p) {
        const btManifoldPoint& pt = m.getContactPoint(p);
        // Bullet also keeps points that are close but still apart. A distance of 0.01 is no
        // overlap, while 0 is.
        if (pt.getDistance() > 0.0f) continue;
        Collider* ca = ColliderAt(a, pt.m_index0);
        Collider* cb = ColliderAt(b, pt.m_index1);
        if (!ca || !cb || !ContactAllowed(ca, cb)) continue;
        // One entry per pair: the trigger first (the lower serial when both are triggers).
        if (!ca->isTrigger() || (cb->isTrigger() && cb->_serial < ca->_serial)) std::swap(ca, cb);
        // Several points of one pair add the same entry again; DispatchTriggers removes the
        // repeats. A solid collider 3 and a trigger 8 are stored as (8, 3), two triggers with
        // these serials as (3, 8).
        _overlaps.push_back({ca->_serial, cb->_serial, ca, cb});
    }
}

// Compares this round's overlaps with the last one's and sends the difference. With A and B before
// and B and C now, A gets an exit, C an enter, and B nothing.
void PhysicsWorld::DispatchTriggers() {
    // unique and both set_difference calls need sorted input.
    std::sort(_overlaps.begin(), _overlaps.end());
    _overlaps.erase(std::unique(_overlaps.begin(), _overlaps.end(),
                                [](const Overlap& x, const Overlap& y) { return !(x < y) && !(y < x); }),
                    _overlaps.end());
    std::vector<Overlap> exits, enters;
    std::set_difference(_previousOverlaps.begin(), _previousOverlaps.end(), _overlaps.begin(), _overlaps.end(),
                        std::back_inserter(exits));
    std::set_difference(_overlaps.begin(), _overlaps.end(), _previousOverlaps.begin(), _previousOverlaps.end(),
                        std::back_inserter(enters));
    // The lists are settled before any callback runs, and the callbacks work from the local exits
    // and enters. User code that changes the world therefore does not disturb the loops below.
    _previousOverlaps.swap(_overlaps);
    _overlaps.clear();

    auto send = [](Collider& target, Collider& other, bool enter) {
        // Both the collider's own object and its body's object hear of the event; if they are the
        // same, it is told once.
        std::vector<SceneObject*> objects{&target.gameObject()};
        if (Rigidbody* body = target.attachedRigidbody(); body && &body->gameObject() != objects[0])
            objects.push_back(&body->gameObject());
        for (SceneObject* object : objects) {
            if (!object->IsLive()) continue;
            for (Component* c : object->GetComponents<Component>()) {
                // Checked for each component, because an earlier callback may have disabled it or
                // taken the other collider out of the world.
                if (!c->isActiveAndEnabled() || !other.IsInWorld()) continue;
                if (enter) c->OnTriggerEnter(other);
                else c->OnTriggerExit(other);
            }
        }
    };
    auto dispatch = [&](const Overlap& o, bool enter) {
        if (!o.trigger->IsInWorld() || !o.other->IsInWorld()) return;
        send(*o.trigger, *o.other, enter);
        // The first side's callbacks may have removed either collider, so both are checked again.
        if (o.trigger->IsInWorld() && o.other->IsInWorld()) send(*o.other, *o.trigger, enter);
    };
    // Exits go out before enters.
    for (const Overlap& o : exits) dispatch(o, false);
    for (const Overlap& o : enters) dispatch(o, true);
}

// ---- ray casts -------------------------------------------------------------------------------

struct RayCallback : btCollisionWorld::RayResultCallback {
    // Keeps the closest accepted hit of one ray. The base class starts m_closestHitFraction at 1,
    // the end of the ray.
    RayCallback(const PhysicsWorld& w, glm::vec3 o, int mask, QueryTriggerInteraction t)
        : world(w), origin(o), layerMask(mask), triggers(t) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() != kBodyObject && object->getUserIndex() != kColliderObject) return false;
        // An object with one collider that would refuse every hit is not cast against at all: a
        // probe from a wheel's centre skips the wheel instead of sweeping it and throwing it away.
        Collider* sole = StandaloneCollider(*object);
        if (Rigidbody* body = BodyOf(*object)) {
            if (body->colliders().empty()) return false;
            if (body->colliders().size() == 1) sole = body->colliders().front();
        }
        return !sole || !Refuses(*sole);
    }

    // A hit on this collider would not count, wherever it is.
    bool Refuses(const Collider& c) const {
        if ((layerMask & (1 << (c.gameObject().layer() & 31))) == 0) return true;
        if (c.isTrigger() && triggers == QueryTriggerInteraction::Ignore) return true;
        return c.ContainsPoint(origin);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.ColliderAt(*r.m_collisionObject, child);
        if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        if (Refuses(*c)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        hit = c;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }

    const PhysicsWorld& world;
    glm::vec3 origin;
    int layerMask;
    QueryTriggerInteraction triggers;
    Collider* hit = nullptr;
    btVector3 normal;
};

// Finds the nearest collider along the ray. When it returns false, hit is left unchanged.
bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    // Makes pending changes visible to the ray; during a step this does nothing.
    Flush();
    float length = glm::length(direction);
    // The comparisons are negated so that NaN fails them too. One NaN or infinite coordinate makes
    // the sum non-finite.
    if (!(length > 1e-12f) || !(maxDistance > 0.0f) || !std::isfinite(origin.x + origin.y + origin.z)) return false;
    glm::vec3 dir = direction / length;
    // The ray needs a finite end point, so an unlimited distance becomes 100000.
    float distance = std::isfinite(maxDistance) ? maxDistance : 1.0e5f;
    glm::vec3 to = origin + dir * distance;
    RayCallback callback(*this, origin, layerMask, triggers);
    _parts->world->rayTest(bt::ToBt(origin), bt::ToBt(to), callback);
    if (!callback.hit) return false;
    hit.collider = callback.hit;
    // The fraction is relative to the ray's length: 0.2 of a distance of 50 is 10, however long
    // the given direction was.
    hit.distance = callback.m_closestHitFraction * distance;
    hit.point = origin + dir * hit.distance;
    hit.normal = glm::normalize(bt::ToGlm(callback.normal));
    return true;
}

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace engine
