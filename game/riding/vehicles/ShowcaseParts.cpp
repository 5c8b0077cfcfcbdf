#include "game/riding/vehicles/ShowcaseParts.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace game::showcase {

using namespace engine;

SceneObject& AddPart(Transform& parent, const std::string& name, std::shared_ptr<const Mesh> mesh,
                     std::shared_ptr<Material> material, glm::vec3 position, glm::vec3 euler) {
    SceneObject& part = SceneObject::Create(name, &parent);
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalEulerAngles(euler);
    if (mesh) part.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return part;
}

SceneObject& AddLimb(Transform& parent, const std::string& name, glm::vec3 a, glm::vec3 b, float radius,
                     std::shared_ptr<Material> material) {
    glm::vec3 d = b - a;
    float length = glm::length(d);
    auto mesh = std::make_shared<Mesh>(MeshShapes::Capsule(radius, length + 2.0f * radius, 12));
    SceneObject& limb = SceneObject::Create(name, &parent);
    limb.transform().SetLocalPosition((a + b) * 0.5f);
    limb.transform().SetLocalRotation(glm::quat(glm::vec3(0, 1, 0), d / length));
    limb.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return limb;
}

std::shared_ptr<Material> Paint(const std::string& name, glm::vec3 color, float specular) {
    auto m = Material::Lit(name, glm::vec4(color, 1.0f));
    m->specular = specular;
    return m;
}

}  // namespace game::showcase
