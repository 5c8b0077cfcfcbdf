/*
 * Each override calls the owning PhysicsWorld first and Bullet's own stage second, so the owner's
 * changes are in place when Bullet continues.
 */
#include "engine/physics/DynamicsWorld.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void DynamicsWorld::calculateSimulationIslands() {
    _owner.FilterContacts();
    btDiscreteDynamicsWorld::calculateSimulationIslands();
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    _owner.ClampVelocities();
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
}

}  // namespace engine
