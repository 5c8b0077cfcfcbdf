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

engine::SceneObject& Body(engine::Transform& parent, const BodyDef& def) {
    auto& o = engine::SceneObject::Create(def.name, &parent);
    o.transform().SetLocalPosition(def.position);
    o.transform().SetLocalRotation(def.rotation);
    o.SetLayer(def.layer);
    o.SetTag(def.tag);
    auto& body = o.AddComponent<engine::Rigidbody>();
    body.SetMass(def.mass);
    body.SetAngularDrag(def.angularDrag);
    if (def.inPlane) KeepInPlane(body);
    if (!def.continuous) body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    return o;
}

engine::HingeJoint& Hinge(engine::SceneObject& child, const HingeDef& def) {
    auto& hinge = child.AddComponent<engine::HingeJoint>();
    hinge.SetConnectedBody(def.connected);
    hinge.SetAnchor(LocalPoint(child, def.point));
    hinge.SetAxis({0, 0, 1});
    if (def.limited) {
        hinge.SetUseLimits(true);
        hinge.SetLimits({def.lowerDegrees, def.upperDegrees});
    }
    if (def.spring > 0.0f) {
        hinge.SetUseSpring(true);
        hinge.SetSpring({def.spring, def.damper, 0.0f});
    }
    return hinge;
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
