#include "game/riding/vehicles/RiderBuilder.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "game/riding/vehicles/PartBuilding.h"

namespace game {
namespace {

// Share of the rider's mass per part (sums to 1 with both sides counted).
constexpr float kHead = 0.09f, kTorso = 0.30f, kHips = 0.17f, kUpperArm = 0.04f, kLowerArm = 0.03f,
                kUpperLeg = 0.08f, kLowerLeg = 0.06f;
constexpr float kSide = 0.15f;  // left and right limbs sit this far either side of the middle

struct Builder {
    const VehicleData& data;
    engine::Transform& root;
    int layer = engine::LayerMask::NameToLayer("Ragdoll");

    engine::SceneObject& Limb(const std::string& name, glm::vec3 a, glm::vec3 b, float share, float radius) {
        auto segment = parts::Between(a, b);
        auto& o = parts::Body(name, root, segment, share * data.masses.rider, layer, "Untagged");
        auto& capsule = o.AddComponent<engine::CapsuleCollider>();
        capsule.SetDirection(0);
        capsule.SetRadius(radius);
        capsule.SetHeight(segment.length + 2.0f * radius);
        capsule.SetFriction(0.8f);
        o.GetComponent<engine::Rigidbody>()->SetAngularDrag(0.5f);
        return o;
    }

    // A hinge about z on `child`, bound to `parent` at `point` (root space).
    engine::HingeJoint& Bind(engine::SceneObject& child, engine::SceneObject& parent, glm::vec3 point, float lo,
                             float hi, float spring) {
        auto& hinge = child.AddComponent<engine::HingeJoint>();
        hinge.SetConnectedBody(parent.GetComponent<engine::Rigidbody>());
        hinge.SetAnchor(parts::LocalPoint(child, point));
        hinge.SetAxis({0, 0, 1});
        hinge.SetUseLimits(true);
        hinge.SetLimits({lo, hi});
        if (spring > 0.0f) {
            hinge.SetUseSpring(true);
            hinge.SetSpring({spring, 0.1f * spring, 0.0f});
        }
        return hinge;
    }
};

engine::Ref<engine::Rigidbody> BodyRef(engine::SceneObject& o) { return {o.GetComponent<engine::Rigidbody>()}; }

}  // namespace

void RiderBuilder::Build(const VehicleData& d, const BikeMounts& m, engine::Transform& riderRoot, VehicleParts& p) {
    Builder b{d, riderRoot};
    engine::SceneObject& frame = p.body->gameObject();
    glm::vec3 hipsAt = m.seat + glm::vec3(0.0f, 0.13f, 0);
    glm::vec3 shoulder = hipsAt + glm::vec3(0.2f, 0.5f, 0);
    glm::vec3 neck = shoulder + glm::vec3(0.03f, 0.08f, 0);
    glm::vec3 headAt = shoulder + glm::vec3(0.07f, 0.22f, 0);
    glm::vec3 hand = m.handlebar;
    glm::vec3 elbow = 0.5f * (shoulder + hand) + glm::vec3(-0.02f, -0.12f, 0);
    glm::vec3 foot = m.footPeg;
    glm::vec3 knee(hipsAt.x + 0.34f, hipsAt.y - 0.06f, 0);

    auto& hips = parts::Body("Hips", riderRoot, hipsAt, glm::quat(1, 0, 0, 0), kHips * d.masses.rider, b.layer, "Untagged");
    auto& hipsShape = hips.AddComponent<engine::SphereCollider>();
    hipsShape.SetRadius(0.13f);
    auto& torso = b.Limb("Torso", hipsAt + glm::vec3(0.02f, 0.08f, 0), shoulder, kTorso, 0.13f);
    auto& head = parts::Body("Head", riderRoot, headAt, glm::quat(1, 0, 0, 0), kHead * d.masses.rider, b.layer, "Untagged");
    head.AddComponent<engine::SphereCollider>().SetRadius(0.13f);
    b.Bind(torso, hips, hipsAt, -30.0f, 40.0f, 250.0f);
    b.Bind(head, torso, neck, -30.0f, 30.0f, 10.0f);

    // The body trigger: slightly larger than torso and head together, on its own child node.
    auto& sensor = engine::SceneObject::Create("BodyTrigger", &torso.transform());
    sensor.SetTag("Player");
    sensor.SetLayer(b.layer);
    auto& sensorShape = sensor.AddComponent<engine::CapsuleCollider>();
    sensorShape.SetDirection(0);
    sensorShape.SetRadius(0.16f);
    sensorShape.SetHeight(glm::length(headAt - hipsAt) + 0.3f);
    sensorShape.SetCenter({0.1f, 0, 0});
    sensorShape.SetIsTrigger(true);
    p.bodyTrigger.Reset(&sensorShape);

    auto side = [](glm::vec3 v, float z) { return glm::vec3(v.x, v.y, z); };
    for (float z : {kSide, -kSide}) {
        bool left = z > 0;
        std::string suffix = left ? "Left" : "Right";
        auto& upperArm = b.Limb("UpperArm" + suffix, side(shoulder, z), side(elbow, z), kUpperArm, 0.05f);
        auto& lowerArm = b.Limb("LowerArm" + suffix, side(elbow, z), side(hand, z), kLowerArm, 0.045f);
        auto& upperLeg = b.Limb("UpperLeg" + suffix, side(hipsAt, z), side(knee, z), kUpperLeg, 0.07f);
        auto& lowerLeg = b.Limb("LowerLeg" + suffix, side(knee, z), side(foot, z), kLowerLeg, 0.06f);
        b.Bind(upperArm, torso, side(shoulder, z), -100.0f, 100.0f, 0.0f);
        b.Bind(lowerArm, upperArm, side(elbow, z), -120.0f, 120.0f, 0.0f);
        b.Bind(upperLeg, hips, side(hipsAt, z), -100.0f, 80.0f, 0.0f);
        b.Bind(lowerLeg, upperLeg, side(knee, z), -140.0f, 140.0f, 0.0f);
        // Hands on the bars and feet on the pegs: free hinges on the frame.
        auto& grip = lowerArm.AddComponent<engine::HingeJoint>();
        grip.SetConnectedBody(frame.GetComponent<engine::Rigidbody>());
        grip.SetAnchor(parts::LocalPoint(lowerArm, side(hand, z)));
        grip.SetAxis({0, 0, 1});
        auto& peg = lowerLeg.AddComponent<engine::HingeJoint>();
        peg.SetConnectedBody(frame.GetComponent<engine::Rigidbody>());
        peg.SetAnchor(parts::LocalPoint(lowerLeg, side(foot, z)));
        peg.SetAxis({0, 0, 1});
        (left ? p.leftHand : p.rightHand).Reset(&grip);
        (left ? p.leftFoot : p.rightFoot).Reset(&peg);
        (left ? p.rider.upperArmLeft : p.rider.upperArmRight) = BodyRef(upperArm);
        (left ? p.rider.lowerArmLeft : p.rider.lowerArmRight) = BodyRef(lowerArm);
        (left ? p.rider.upperLegLeft : p.rider.upperLegRight) = BodyRef(upperLeg);
        (left ? p.rider.lowerLegLeft : p.rider.lowerLegRight) = BodyRef(lowerLeg);
    }

    // The hips ride on springs toward a target that the lean input moves back and forth.
    auto& seat = hips.AddComponent<engine::ConfigurableJoint>();
    seat.SetConnectedBody(frame.GetComponent<engine::Rigidbody>());
    seat.SetXMotion(engine::ConfigurableJointMotion::Limited);
    seat.SetYMotion(engine::ConfigurableJointMotion::Limited);
    seat.SetZMotion(engine::ConfigurableJointMotion::Locked);
    seat.SetLinearLimit(0.3f);
    seat.SetAngularXMotion(engine::ConfigurableJointMotion::Locked);
    seat.SetAngularYMotion(engine::ConfigurableJointMotion::Locked);
    seat.SetAngularZMotion(engine::ConfigurableJointMotion::Locked);
    seat.SetXDrive({d.lean.hipSpring, d.lean.hipDamper});
    seat.SetYDrive({d.lean.hipSpring, d.lean.hipDamper});
    p.hips.Reset(&seat);
    p.leanBackwardTargetPosition = d.lean.back;
    p.leanForwardTargetPosition = d.lean.forward;

    p.rider.hips = BodyRef(hips);
    p.rider.torso = BodyRef(torso);
    p.rider.head = BodyRef(head);
}

}  // namespace game
