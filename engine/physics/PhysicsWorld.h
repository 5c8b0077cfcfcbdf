#pragma once
// The physics world: a Bullet discrete dynamics world stepped once per fixed step by the runtime
// (after the components' OnPhysicsStep, no internal substeps). Each step:
//   bring pending bodies, colliders and joints into the world; teleport bodies whose Transform
//   was moved by code; step; write body poses back to their Transforms; dispatch trigger exits
//   and enters (collected during the step) to the components of both objects.
// Same inputs in the same order give the same results, so recorded input replays exactly.
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionObject;
class btPersistentManifold;

namespace engine {

class Collider;
class Joint;
class Rigidbody;
class DynamicsWorld;
struct WorldParts;

struct PhysicsSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    // At most this many solver passes per step; a step stops sooner once a pass changes next to
    // nothing (see CreateBulletWorld), which riding along does within a few. Hard landings take
    // more: a bike dropped 5 m onto its suspension stops bouncing off its travel limits at 20, and
    // ten minutes of random riding keep every wheel above the ground at 30.
    int solverIterations = 30;
};

class PhysicsWorld : public RuntimeSystem {
public:
    static PhysicsWorld& Get();
    // Back to a fresh, empty world with default settings (part of the process-state reset).
    static void Reset();

    void FixedStep(float dt) override;
    void SceneUnloading() override {}

    const PhysicsSettings& settings() const { return _settings; }
    void SetGravity(glm::vec3 gravity);
    void SetSolverIterations(int iterations);

    // Layer matrix.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Per-pair ignoring.
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers);

    // Brings pending changes into the world now (the step and queries do it themselves).
    void Flush();
    long stepCount() const { return _stepCount; }
    const std::vector<Rigidbody*>& bodies() const { return _bodies; }

    // Component side.
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Joint& joint);
    void Unregister(Joint& joint);
    void MarkDirty() { _dirty = true; }
    void BodyFlagsChanged(Rigidbody& body);

    // Hooks called from inside the Bullet step.
    void FilterContacts();
    void ClampVelocities();

    ~PhysicsWorld() override;

private:
    PhysicsWorld();
    void CreateBulletWorld();
    void ResolveCollider(Collider& collider);
    void DetachCollider(Collider& collider);
    void RebuildBody(Rigidbody& body);
    void AddBodyToWorld(Rigidbody& body);
    void RemoveBodyFromWorld(Rigidbody& body);
    void BuildJoint(Joint& joint);
    // Applies the joint's settings to its live constraint, leaving out what side-view bodies need not.
    void ConfigureJoint(Joint& joint);
    // A body's frozen axes changed: its joints are configured again for them.
    void LocksChanged(Rigidbody& body);
    void RemoveJoint(Joint& joint);
    void RemoveJointsOf(Rigidbody& body);
    void SyncIn();
    void SyncOut();
    void DispatchTriggers();
    void RefreshLayerPairs(int layerA, int layerB);
    bool ShouldCollide(const btCollisionObject& a, const btCollisionObject& b) const;
    bool ContactAllowed(const Collider* a, const Collider* b) const;
    bool EveryPairIgnored(const btCollisionObject& a, const btCollisionObject& b) const;
    void RefreshPairsOf(const Collider& collider);
    Collider* ColliderAt(const btCollisionObject& object, int childIndex) const;
    int LayerOf(const btCollisionObject& object) const;
    void RecordTriggerContact(btPersistentManifold& manifold);
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    friend struct OverlapFilter;
    friend struct RayCallback;

    PhysicsSettings _settings;
    std::unique_ptr<WorldParts> _parts;
    std::vector<Rigidbody*> _bodies;
    std::vector<Collider*> _colliders;
    std::vector<Joint*> _joints;
    uint32_t _layerCollides[32];
    std::set<std::pair<long, long>> _ignoredPairs;
    // Trigger overlaps as (trigger serial, other serial), sorted, from this and the last step.
    struct Overlap {
        long triggerSerial, otherSerial;
        Collider* trigger;
        Collider* other;
        bool operator<(const Overlap& o) const {
            return triggerSerial != o.triggerSerial ? triggerSerial < o.triggerSerial : otherSerial < o.otherSerial;
        }
    };
    std::vector<Overlap> _overlaps, _previousOverlaps;
    long _nextSerial = 1;
    long _stepCount = 0;
    bool _dirty = false;
    bool _stepping = false;
    bool _registeredWithRuntime = false;
};

}  // namespace engine
