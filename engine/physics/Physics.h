#pragma once
// The game's entry points to the physics world: queries and global collision settings.
#include <limits>

#include <glm/glm.hpp>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;

class Physics {
public:
    // Nearest hit along the ray within maxDistance. Colliders the ray starts inside are skipped;
    // triggers are hit unless asked otherwise.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = LayerMask::DefaultRaycastLayers);

    // Layer matrix (global; stays until changed or the process state is reset).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Stops (or restarts) contacts and trigger reports between two colliders.
    static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    static glm::vec3 gravity();
    static void SetGravity(glm::vec3 gravity);
};

}  // namespace engine
