#pragma once
// Small helpers for building a vehicle's parts in the vehicle root's local space.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace game::parts {

// A part between two points: placed at the middle, its local x running from a to b.
struct Segment {
    glm::vec3 middle;
    glm::quat rotation;
    float length;
};
Segment Between(glm::vec3 a, glm::vec3 b);

// A child of `parent` at a local pose, with a body of the given mass, on a layer, with a tag.
engine::SceneObject& Body(const std::string& name, engine::Transform& parent, glm::vec3 position, glm::quat rotation,
                          float mass, int layer, const std::string& tag);
inline engine::SceneObject& Body(const std::string& name, engine::Transform& parent, const Segment& s, float mass,
                                 int layer, const std::string& tag) {
    return Body(name, parent, s.middle, s.rotation, mass, layer, tag);
}

// A point given in the parent's space, expressed in the part's own local space (for joint anchors).
glm::vec3 LocalPoint(const engine::SceneObject& part, glm::vec3 parentPoint);

// Locks a bike body to the side-view plane.
void KeepInPlane(engine::Rigidbody& body);

}  // namespace game::parts
