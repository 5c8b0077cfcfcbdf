/*
 * Forwards calls to the single PhysicsWorld and keeps no state itself. PhysicsWorld::Get creates
 * that world on first use, so even a getter here can bring it into being.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    // Passing hit selects the longer overload, whose default makes this form count triggers too;
    // the hit's details are dropped.
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Get().GetIgnoreLayerCollision(a, b); }
void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    PhysicsWorld::Get().IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    return PhysicsWorld::Get().GetIgnoreCollision(a, b);
}
glm::vec3 Physics::gravity() { return PhysicsWorld::Get().settings().gravity; }
// Also updates bodies already in the world that use gravity and are not kinematic.
void Physics::SetGravity(glm::vec3 gravity) { PhysicsWorld::Get().SetGravity(gravity); }

}  // namespace engine
