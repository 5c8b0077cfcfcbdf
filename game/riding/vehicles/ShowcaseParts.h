#pragma once
// Small helpers for putting together models from primitive parts in code.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace game::showcase {

// A child object drawing `mesh` at a local position and Euler rotation (degrees).
engine::SceneObject& AddPart(engine::Transform& parent, const std::string& name, std::shared_ptr<const engine::Mesh> mesh,
                             std::shared_ptr<engine::Material> material, glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f));
// A capsule from `a` to `b` (local points) with the given radius.
engine::SceneObject& AddLimb(engine::Transform& parent, const std::string& name, glm::vec3 a, glm::vec3 b, float radius,
                             std::shared_ptr<engine::Material> material);
std::shared_ptr<engine::Material> Paint(const std::string& name, glm::vec3 color, float specular = 0.25f);

}  // namespace game::showcase
