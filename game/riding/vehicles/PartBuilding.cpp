/*
 * Works out poses for vehicle parts and creates their bodies, with plain local-space arithmetic
 * that assumes parts are direct, unscaled children of the root.
 */
#include "game/riding/vehicles/PartBuilding.h"

#include <cmath>

namespace game::parts {

// The angle comes from x and y alone, so both points should share one z. From (0, 0, 0) to (3, 4,
// 0) gives the middle (1.5, 2, 0), about 53 degrees and length 5.
Segment Between(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = b - a;
    float angle = std::atan2(d.y, d.x);
    return {0.5f * (a + b), glm::angleAxis(angle, glm::vec3(0, 0, 1)), glm::length(d)};
}

engine::SceneObject& Body(const std::string& name, engine::Transform& parent, glm::vec3 position, glm::quat rotation,
                          float mass, int layer, const std::string& tag) {
    auto& o = engine::SceneObject::Create(name, &parent);
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalRotation(rotation);
    o.SetLayer(layer);
    o.SetTag(tag);
    auto& body = o.AddComponent<engine::Rigidbody>();
    body.SetMass(mass);
    return o;
}

glm::vec3 LocalPoint(const engine::SceneObject& part, glm::vec3 parentPoint) {
    const engine::Transform& t = part.transform();
    return glm::inverse(t.localRotation()) * (parentPoint - t.localPosition());
}

void KeepInPlane(engine::Rigidbody& body) {
    using C = engine::RigidbodyConstraints;
    // Movement in x and y and turning about z stay free, so wheels can still roll and the bike can
    // pitch.
    body.SetConstraints(C::FreezePositionZ | C::FreezeRotationX | C::FreezeRotationY);
}

}  // namespace game::parts
