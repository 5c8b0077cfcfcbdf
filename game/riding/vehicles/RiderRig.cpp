#include "game/riding/vehicles/RiderRig.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/RenderPose.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/GpuContext.h"
#include "game/riding/vehicles/PartBuilding.h"

namespace game {
namespace {

glm::vec3 Apply(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

// The bend point of a two-segment chain from `a` to `b` in the plane with normal `n`: the elbow or
// the knee. Out of reach, the chain stretches straight toward `b`.
glm::vec3 BendPoint(glm::vec3 a, glm::vec3 b, glm::vec3 n, float upper, float lower, float bend) {
    glm::vec3 span = b - a;
    float distance = glm::length(span);
    glm::vec3 along = distance > 1e-6f ? span / distance : glm::vec3(1, 0, 0);
    distance = std::clamp(distance, std::abs(upper - lower) + 1e-4f, upper + lower - 1e-4f);
    float reach = (upper * upper - lower * lower + distance * distance) / (2.0f * distance);
    float rise = std::sqrt(std::max(upper * upper - reach * reach, 0.0f));
    return a + reach * along + bend * rise * glm::normalize(glm::cross(n, along));
}

// A segment from `a` to `b`: at the middle, its local x along it, its local z along `n`.
void PlaceSegment(engine::Transform& t, glm::vec3 a, glm::vec3 b, glm::vec3 n) {
    glm::vec3 x = glm::normalize(b - a);
    glm::vec3 z = glm::normalize(n - x * glm::dot(n, x));
    t.SetPosition(0.5f * (a + b));
    t.SetRotation(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

}  // namespace

void RiderRig::Bind(const RiderDef& def, const VehicleParts& parts, std::vector<Limb> limbs, glm::vec3 neck) {
    _def = def;
    _parts = parts;
    _limbs = std::move(limbs);
    _neck = neck;
}

void RiderRig::OnStart() {
    if (!_released) PoseLimbs(false);
}

// The bound limbs are posed for drawing only: where nothing draws (headless runs) they wait for
// the release, which poses them itself.
void RiderRig::OnLateFrame() {
    if (!_released && !_posedElsewhere && engine::GpuContext::alive()) PoseLimbs(true);
}

void RiderRig::OnPhysicsStep() {
    if (_released || _parts.hips.IsLive()) return;
    Release();
}

void RiderRig::PoseLimbs(bool drawn) {
    if (!_parts.body) return;
    auto matrix = [drawn](const engine::Transform& t) {
        return drawn ? engine::RenderPoses::DrawMatrix(t) : t.localToWorld();
    };
    glm::mat4 frame = matrix(_parts.body->transform());
    glm::vec3 n = glm::normalize(glm::mat3(frame) * glm::vec3(0, 0, 1));
    for (const Limb& limb : _limbs) {
        if (!limb.root || !limb.upper || !limb.lower) continue;
        glm::vec3 a = Apply(matrix(limb.root->transform()), limb.rootPoint);
        glm::vec3 b = Apply(frame, limb.endPoint);
        glm::vec3 bend = BendPoint(a, b, n, limb.upperLength, limb.lowerLength, limb.bend);
        PlaceSegment(limb.upper->transform(), a, bend, n);
        PlaceSegment(limb.lower->transform(), bend, bend + limb.lowerLength * glm::normalize(b - bend), n);
    }
}

void RiderRig::GiveBody(engine::SceneObject& part, float share, glm::vec3 velocity, glm::vec3 spin) {
    auto& body = part.AddComponent<engine::Rigidbody>();
    body.SetMass(share * _def.mass);
    body.SetAngularDrag(_def.angularDrag);
    parts::KeepInPlane(body);
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    body.SetVelocity(velocity);
    body.SetAngularVelocity(spin);
    if (auto* shape = part.GetComponent<engine::Collider>()) shape->SetEnabled(true);
}

// The head turns on the torso again, on its limited, lightly sprung neck.
void RiderRig::ReleaseHead() {
    if (!_parts.rider.head) return;
    engine::Rigidbody& torso = *_parts.rider.torso;
    engine::SceneObject& head = *_parts.rider.head;
    GiveBody(head, _def.headShare, torso.GetPointVelocity(head.transform().position()), torso.angularVelocity());
    parts::HingeDef neck;
    neck.connected = &torso;
    neck.point = _neck;  // the head's parent is the torso
    neck.limited = true;
    neck.lowerDegrees = _def.neckLower;
    neck.upperDegrees = _def.neckUpper;
    neck.spring = _def.neckSpring;
    neck.damper = RiderDef::Damper(_def.neckSpring, _def.headShare * _def.mass);
    parts::Hinge(head, neck);
}

void RiderRig::Release() {
    _released = true;
    if (!_parts.body || !_parts.rider.torso || !_parts.rider.hips) return;
    PoseLimbs(false);
    engine::Rigidbody& frame = *_parts.body;
    engine::Transform& riderRoot = _limbs.empty() ? _parts.rider.hips->transform() : *_limbs.front().upper->transform().parent();
    for (const Limb& limb : _limbs) {
        if (!limb.root || !limb.upper || !limb.lower) continue;
        engine::Rigidbody& root = *limb.root;
        glm::vec3 a = root.transform().TransformPoint(limb.rootPoint);
        glm::vec3 b = frame.transform().TransformPoint(limb.endPoint);
        glm::vec3 bend = limb.lower->transform().TransformPoint({-0.5f * limb.lowerLength, 0, 0});
        // Each segment moves as its two ends did on the bodies that carried them.
        glm::vec3 va = root.GetPointVelocity(a), vb = frame.GetPointVelocity(b);
        glm::vec3 vBend = 0.5f * (va + vb);
        glm::vec3 spin = 0.5f * (root.angularVelocity() + frame.angularVelocity());
        GiveBody(*limb.upper, limb.upperDef.share, 0.5f * (va + vBend), spin);
        GiveBody(*limb.lower, limb.lowerDef.share, 0.5f * (vBend + vb), spin);
        parts::HingeDef joint;
        joint.limited = true;
        joint.connected = &root;
        joint.point = riderRoot.InverseTransformPoint(a);
        joint.lowerDegrees = limb.upperDef.lowerDegrees;
        joint.upperDegrees = limb.upperDef.upperDegrees;
        parts::Hinge(*limb.upper, joint);
        joint.connected = limb.upper->GetComponent<engine::Rigidbody>();
        joint.point = riderRoot.InverseTransformPoint(bend);
        joint.lowerDegrees = limb.lowerDef.lowerDegrees;
        joint.upperDegrees = limb.lowerDef.upperDegrees;
        parts::Hinge(*limb.lower, joint);
    }
    ReleaseHead();
    // The mass the bound rig carried for the head and limbs goes back to them.
    float arms = ArmsShare(_def) * _def.mass, legs = LegsShare(_def) * _def.mass;
    _parts.rider.torso->SetMass(_def.torsoShare * _def.mass);  // the head has its own again
    _parts.rider.hips->SetMass(_def.hipsShare * _def.mass);
    frame.SetMass(frame.mass() - _def.limbWeightOnBike * (arms + legs));
    IgnoreOwnPairs();
}

// The rider's own parts pass through each other (their joint limits keep the pose), and the body
// trigger reports the world, never the rider it sits on.
void RiderRig::IgnoreOwnPairs() {
    std::vector<engine::Collider*> colliders;
    for (auto& body : {_parts.rider.torso, _parts.rider.hips})
        if (body)
            for (engine::Collider* c : body->colliders()) colliders.push_back(c);  // the new bodies have none yet
    std::vector<engine::Ref<engine::SceneObject>> parts = _parts.rider.Limbs();
    parts.push_back(_parts.rider.head);
    for (auto& part : parts)
        if (auto* shape = part ? part->GetComponent<engine::Collider>() : nullptr) colliders.push_back(shape);
    std::sort(colliders.begin(), colliders.end());
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (_parts.bodyTrigger) engine::Physics::IgnoreCollision(*_parts.bodyTrigger, *colliders[i]);
        for (size_t j = i + 1; j < colliders.size(); ++j) engine::Physics::IgnoreCollision(*colliders[i], *colliders[j]);
    }
}

}  // namespace game
