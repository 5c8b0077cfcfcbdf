#pragma once
// Colours, materials and meshes of the level themes, made once and shared by every level.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "game/level/LevelDefinition.h"

namespace engine {
class Material;
class Mesh;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

struct ThemeLook {
    std::shared_ptr<engine::Material> ground;      // the terrain's front face
    std::shared_ptr<engine::Material> groundEdge;  // the lip where the top frays into the body
    std::shared_ptr<engine::Material> groundTop;   // the riding surface
    std::shared_ptr<engine::Material> backdrop;
    glm::vec3 hillNear{0.26f, 0.46f, 0.2f}, hillFar{0.3f, 0.4f, 0.56f};
    glm::vec3 treeCrown{0.16f, 0.4f, 0.2f};
    std::shared_ptr<engine::Material> trunk;
    std::shared_ptr<engine::Material> leaves;
    std::shared_ptr<engine::Material> rock;
    std::shared_ptr<engine::Material> wood;
    std::shared_ptr<engine::Material> spikes;
    std::shared_ptr<engine::Material> water;
    std::shared_ptr<engine::Material> pit;
    std::shared_ptr<engine::Material> pole;
    std::shared_ptr<engine::Material> flag;
    std::shared_ptr<engine::Material> finish;
};

class LevelLooks {
public:
    // `textured` false leaves the ground without its painted textures (for levels nothing draws).
    static const ThemeLook& For(const std::string& theme, bool textured = true);
    static std::shared_ptr<engine::Material> Sky(const SkyDefinition& sky);

    // A child of `parent` drawing `mesh` with `material` at a local pose.
    static engine::SceneObject& AddMesh(engine::Transform& parent, const char* name,
                                        std::shared_ptr<const engine::Mesh> mesh,
                                        std::shared_ptr<engine::Material> material, glm::vec3 position,
                                        glm::vec3 eulerDegrees = glm::vec3(0.0f));
    static std::shared_ptr<const engine::Mesh> Box(glm::vec3 size);
    static std::shared_ptr<const engine::Mesh> Cylinder(float radius, float height);
    static std::shared_ptr<const engine::Mesh> Cone(float radius, float height);
    static std::shared_ptr<const engine::Mesh> Sphere(float radius);

    // Decoration (trees, palms, rocks, bushes, ferns) merged into one mesh drawn in one call; the
    // parts' colours ride on the vertices.
    static void BuildProps(engine::Transform& parent, const std::vector<PropDefinition>& props, const ThemeLook& look);
};

}  // namespace game
