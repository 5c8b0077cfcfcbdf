#pragma once
// Small value types shared by the physics components and queries.
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;

// How AddForce / AddTorque treat their argument.
enum class ForceMode {
    Force,           // continuous, uses mass: dv = F / m * dt
    Acceleration,    // continuous, ignores mass: dv = a * dt
    Impulse,         // instant, uses mass: dv = J / m
    VelocityChange,  // instant, ignores mass: dv = v
};

// Per-axis locks of a body, in world axes.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<uint32_t>(a) & static_cast<uint32_t>(RigidbodyConstraints::FreezeAll));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flags)) != 0;
}

// Whether a query reports trigger colliders. By default it does, as the game's probes expect.
enum class QueryTriggerInteraction { Collide, Ignore };

// Result of a ray cast. `collider` stays valid for the rest of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
