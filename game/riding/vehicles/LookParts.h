#pragma once
// Helpers for dressing a vehicle's physics parts with drawn shapes: each shape is a child object
// of the part it belongs to, so it moves (and is drawn interpolated) with that part's body.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace game::look {

std::shared_ptr<engine::Material> Paint(const std::string& name, glm::vec3 colour, float specular);

// A shape at a point and Euler rotation (degrees) given in the part's local space.
engine::SceneObject& Shape(engine::Transform& part, const std::string& name, engine::Mesh mesh,
                           std::shared_ptr<engine::Material> paint, glm::vec3 at, glm::vec3 euler = glm::vec3(0.0f));
engine::SceneObject& Box(engine::Transform& part, const std::string& name, glm::vec3 size,
                         std::shared_ptr<engine::Material> paint, glm::vec3 at, float tiltDegrees = 0.0f);
// A capsule from a to b (the part's local points).
engine::SceneObject& Tube(engine::Transform& part, const std::string& name, glm::vec3 a, glm::vec3 b, float radius,
                          std::shared_ptr<engine::Material> paint);

// A point given in the vehicle root's space, in the part's local space.
glm::vec3 Local(const engine::Transform& part, glm::vec3 rootPoint);

}  // namespace game::look
