#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BodyPoseSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

std::unique_ptr<PhysicsWorld>& Instance() {
    static std::unique_ptr<PhysicsWorld> world;
    return world;
}

constexpr btScalar kSmoothJointCosine = 0.8f;  // about 37 degrees between the two normals

// Terrain strips are flat ribbons: a contact with one of their triangles takes the triangle's face
// normal, turned toward the other body. Edge and vertex normals from the joints between pieces would
// otherwise kick wheels upward at every joint.
void UseFaceNormal(btManifoldPoint& point, const btCollisionObjectWrapper* triangle,
                   const btCollisionObjectWrapper* other, bool triangleIsB) {
    auto* shape = static_cast<const btTriangleShape*>(triangle->getCollisionShape());
    btVector3 n;
    shape->calcNormal(n);
    n = triangle->getWorldTransform().getBasis() * n;
    btVector3 onTriangle = triangleIsB ? point.m_positionWorldOnB : point.m_positionWorldOnA;
    if (n.dot(other->getWorldTransform().getOrigin() - onTriangle) < 0) n = -n;
    btVector3 normalOnB = triangleIsB ? n : -n;
    // Only where the ground is nearly smooth: at a sharp corner (a lip, a step, the edge of a pit)
    // the true normal is what keeps a wheel from being pushed into the next face.
    if (normalOnB.dot(point.m_normalWorldOnB) < kSmoothJointCosine) return;
    btScalar distance = (point.m_positionWorldOnA - point.m_positionWorldOnB).dot(normalOnB);
    point.m_normalWorldOnB = normalOnB;
    point.m_distance1 = distance;
    point.m_positionWorldOnB = point.m_positionWorldOnA - normalOnB * distance;
    const btCollisionObject* b = triangleIsB ? triangle->getCollisionObject() : other->getCollisionObject();
    point.m_localPointB = b->getWorldTransform().invXform(point.m_positionWorldOnB);
}


bool AdjustTerrainContact(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                          const btCollisionObjectWrapper* wrap1, int, int) {
    if (wrap1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) UseFaceNormal(point, wrap1, wrap0, true);
    else if (wrap0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) UseFaceNormal(point, wrap0, wrap1, false);
    return false;
}

BodyPoseSource& BodyPoses() {
    static BodyPoseSource poses;
    return poses;
}

}  // namespace

// Broad-phase filter: only pairs that could ever touch become pairs at all.
struct OverlapFilter : btOverlapFilterCallback {
    explicit OverlapFilter(PhysicsWorld& w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return world.ShouldCollide(*static_cast<btCollisionObject*>(p0->m_clientObject),
                                   *static_cast<btCollisionObject*>(p1->m_clientObject));
    }
    PhysicsWorld& world;
};

PhysicsWorld& PhysicsWorld::Get() {
    auto& world = Instance();
    if (!world) {
        world.reset(new PhysicsWorld());
        Runtime::Get().AddSystem(world.get(), {FramePhase::FixedSteps});
        world->_registeredWithRuntime = true;
        RenderPoses::SetSource(&BodyPoses());
    }
    return *world;
}

void PhysicsWorld::Reset() {
    PhysicsWorld& w = Get();
    // Anything still registered is let go of quietly; a fresh world starts empty.
    for (Joint* j : std::vector<Joint*>(w._joints)) w.Unregister(*j);
    for (Collider* c : std::vector<Collider*>(w._colliders)) w.Unregister(*c);
    for (Rigidbody* b : std::vector<Rigidbody*>(w._bodies)) w.Unregister(*b);
    w._settings = PhysicsSettings{};
    w._ignoredPairs.clear();
    w._overlaps.clear();
    w._previousOverlaps.clear();
    w._stepCount = 0;
    w._nextSerial = 1;
    w.CreateBulletWorld();
    RenderPoses::SetSource(&BodyPoses());
}

PhysicsWorld::PhysicsWorld() {
    gContactAddedCallback = AdjustTerrainContact;
    CreateBulletWorld();
}

PhysicsWorld::~PhysicsWorld() {
    if (_registeredWithRuntime) Runtime::Get().RemoveSystem(this);
}

void PhysicsWorld::CreateBulletWorld() {
    _parts.reset();
    _parts = std::make_unique<WorldParts>();
    auto& p = *_parts;
    p.world = std::make_unique<DynamicsWorld>(&p.dispatcher, &p.broadphase, &p.solver, &p.configuration, *this);
    p.filter = std::make_unique<OverlapFilter>(*this);
    p.broadphase.getOverlappingPairCache()->setOverlapFilterCallback(p.filter.get());
    p.world->setForceUpdateAllAabbs(false);
    p.world->setGravity(btVector3(_settings.gravity.x, _settings.gravity.y, _settings.gravity.z));
    btContactSolverInfo& info = p.world->getSolverInfo();
    info.m_numIterations = _settings.solverIterations;
    info.m_splitImpulse = 1;
    // Stop iterating once a pass changes the impulses by next to nothing: a bike riding along
    // settles in a few passes, and the full count is left for landings and crashes. At 1e-2 a
    // ride takes about 14 passes a step where 1e-4 took 25, and landings and drops hold as well.
    info.m_leastSquaresResidualThreshold = 1e-2f;
    // One friction direction per contact: along the track. The bikes and riders move in the
    // side-view plane, where a second direction (into the screen) only costs solver rows.
    std::fill(std::begin(_layerCollides), std::end(_layerCollides), 0xFFFFFFFFu);
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    _settings.gravity = gravity;
    _parts->world->setGravity(btVector3(gravity.x, gravity.y, gravity.z));
    for (Rigidbody* b : _bodies)
        if (b->_inWorld && b->_useGravity && !b->_isKinematic) b->_body->setGravity(_parts->world->getGravity());
}

void PhysicsWorld::SetSolverIterations(int iterations) {
    _settings.solverIterations = std::max(1, iterations);
    _parts->world->getSolverInfo().m_numIterations = _settings.solverIterations;
}

// ---- registration ----------------------------------------------------------------------------

void PhysicsWorld::Register(Rigidbody& body) {
    if (std::find(_bodies.begin(), _bodies.end(), &body) != _bodies.end()) return;
    _bodies.push_back(&body);
    body._needsRebuild = true;
    // A new body may take over colliders that were static or belonged to a body further up.
    for (Collider* c : _colliders) c->_needsResolve = true;
    _dirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    auto it = std::find(_bodies.begin(), _bodies.end(), &body);
    if (it == _bodies.end()) return;
    RemoveJointsOf(body);
    for (Collider* c : _colliders)
        if (c->_body == &body) {
            DetachCollider(*c);
            c->_needsResolve = true;
        }
    RemoveBodyFromWorld(body);
    _bodies.erase(std::find(_bodies.begin(), _bodies.end(), &body));
    _dirty = true;
}

void PhysicsWorld::Register(Collider& collider) {
    if (std::find(_colliders.begin(), _colliders.end(), &collider) != _colliders.end()) return;
    _colliders.push_back(&collider);
    collider._needsResolve = true;
    _dirty = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    auto it = std::find(_colliders.begin(), _colliders.end(), &collider);
    if (it == _colliders.end()) return;
    DetachCollider(collider);
    collider._shape.reset();
    _colliders.erase(it);
    auto involves = [&](const Overlap& o) { return o.trigger == &collider || o.other == &collider; };
    std::erase_if(_overlaps, involves);
    std::erase_if(_previousOverlaps, involves);
    _dirty = true;
}

void PhysicsWorld::Register(Joint& joint) {
    if (std::find(_joints.begin(), _joints.end(), &joint) != _joints.end()) return;
    _joints.push_back(&joint);
    joint._needsBuild = true;
    _dirty = true;
}

void PhysicsWorld::Unregister(Joint& joint) {
    auto it = std::find(_joints.begin(), _joints.end(), &joint);
    if (it == _joints.end()) return;
    RemoveJoint(joint);
    _joints.erase(it);
}

void PhysicsWorld::BodyFlagsChanged(Rigidbody& body) {
    body._needsRebuild = true;
    _dirty = true;
}

// ---- the step --------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
    Flush();
    SyncIn();
    // Impulses from OnPhysicsStep may have pushed a body past its limit: the solver starts clamped.
    ClampVelocities();
    _stepping = true;
    _parts->world->stepSimulation(dt, 0, dt);
    _stepping = false;
    ++_stepCount;
    SyncOut();
    DispatchTriggers();
}

void PhysicsWorld::ClampVelocities() {
    for (Rigidbody* b : _bodies) {
        if (!b->_inWorld || b->_isKinematic) continue;
        btVector3 w = b->_body->getAngularVelocity();
        btScalar max = b->_maxAngularVelocity;
        if (w.length2() > max * max) b->_body->setAngularVelocity(w * (max / w.length()));
    }
}

// ---- layers and pairs ------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= 32 || b >= 32) return;
    bool was = GetIgnoreLayerCollision(a, b);
    if (ignore) {
        _layerCollides[a] &= ~(1u << b);
        _layerCollides[b] &= ~(1u << a);
    } else {
        _layerCollides[a] |= 1u << b;
        _layerCollides[b] |= 1u << a;
    }
    // Pairs refused earlier are only found again when their proxies are re-inserted.
    if (was && !ignore) RefreshLayerPairs(a, b);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || b < 0 || a >= 32 || b >= 32) return false;
    return (_layerCollides[a] & (1u << b)) == 0;
}

void PhysicsWorld::RefreshLayerPairs(int a, int b) {
    auto& objects = _parts->world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        int layer = LayerOf(*objects[i]);
        if (layer == a || layer == b) _parts->world->refreshBroadphaseProxy(objects[i]);
    }
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    auto key = std::minmax(a._serial, b._serial);
    bool changed = ignore ? _ignoredPairs.insert(key).second : _ignoredPairs.erase(key) > 0;
    // The broad phase judges a pair only when it first forms: let both objects' pairs form again.
    if (changed) {
        RefreshPairsOf(a);
        RefreshPairsOf(b);
    }
}

void PhysicsWorld::RefreshPairsOf(const Collider& c) {
    if (_stepping) return;
    btCollisionObject* object = c._object ? c._object.get() : nullptr;
    if (!object && c._body && c._body->_inWorld) object = c._body->_body.get();
    if (object && object->getBroadphaseHandle()) _parts->world->refreshBroadphaseProxy(object);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return _ignoredPairs.count(std::minmax(a._serial, b._serial)) > 0;
}

}  // namespace engine
