#pragma once
// Bullet's discrete world with two hooks into its step: contact filtering (layer matrix, ignored
// pairs, trigger overlaps) right after the narrow phase, and velocity clamping (maximum angular
// velocity, frozen axes) after the solver and before positions are integrated.
#include <memory>

#include <btBulletDynamicsCommon.h>

namespace engine {

class PhysicsWorld;

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration, PhysicsWorld& owner)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), _owner(owner) {}

protected:
    void calculateSimulationIslands() override;
    void integrateTransforms(btScalar timeStep) override;

private:
    PhysicsWorld& _owner;
};

// Pools for contact manifolds and collision algorithms sized for a level's few moving bodies (a
// ride keeps about ten manifolds, a crash a few dozen); past them Bullet allocates one by one,
// with the same results.
// Bullet's default of 4096 each costs a level load megabytes set up and never used.
inline btDefaultCollisionConstructionInfo WorldPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

// Everything Bullet needs for one world, created and destroyed together.
struct WorldParts {
    btDefaultCollisionConfiguration configuration{WorldPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<DynamicsWorld> world;
};

// Kind of owner a Bullet collision object points back to (its user index).
enum ObjectKind { kBodyObject = 1, kColliderObject = 2 };

}  // namespace engine
