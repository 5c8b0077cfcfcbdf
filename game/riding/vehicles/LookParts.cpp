/*
 * Turns sizes, points and paint into drawn child objects; the box helper goes through the general
 * shape helper, while tubes work out their own pose from two end points.
 */
#include "game/riding/vehicles/LookParts.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace game::look {

std::shared_ptr<engine::Material> Paint(const std::string& name, glm::vec3 colour, float specular) {
    auto m = engine::Material::Lit(name, glm::vec4(colour, 1.0f));
    m->specular = specular;
    return m;
}

engine::SceneObject& Shape(engine::Transform& part, const std::string& name, engine::Mesh mesh,
                           std::shared_ptr<engine::Material> paint, glm::vec3 at, glm::vec3 euler) {
    auto& o = engine::SceneObject::Create(name, &part);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalEulerAngles(euler);
    o.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)), std::move(paint));
    return o;
}

engine::SceneObject& Box(engine::Transform& part, const std::string& name, glm::vec3 size,
                         std::shared_ptr<engine::Material> paint, glm::vec3 at, float tiltDegrees) {
    return Shape(part, name, engine::MeshShapes::Box(size), std::move(paint), at, {0, 0, tiltDegrees});
}

engine::SceneObject& Tube(engine::Transform& part, const std::string& name, glm::vec3 a, glm::vec3 b, float radius,
                          std::shared_ptr<engine::Material> paint) {
    // The capsule's long axis is y, so it is turned from y to the direction of b. The two extra
    // radii make room for the rounded ends: a 0.5 span at radius 0.03 asks for 0.56.
    glm::vec3 d = b - a;
    float length = glm::length(d);
    auto& o = engine::SceneObject::Create(name, &part);
    o.transform().SetLocalPosition(0.5f * (a + b));
    // Points that coincide give no direction and would divide by zero, so the shape then stays
    // unturned.
    if (length > 1e-5f) o.transform().SetLocalRotation(glm::quat(glm::vec3(0, 1, 0), d / length));
    o.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::MeshShapes::Capsule(radius, length + 2.0f * radius, 10)), std::move(paint));
    return o;
}

// Takes off the part's position, then undoes its rotation. For a part at (1, 0, 0) turned 90
// degrees about z, the root point (1, 2, 0) becomes (2, 0, 0). This holds only for direct,
// unscaled children of the root.
glm::vec3 Local(const engine::Transform& part, glm::vec3 rootPoint) {
    return glm::inverse(part.localRotation()) * (rootPoint - part.localPosition());
}

}  // namespace game::look
