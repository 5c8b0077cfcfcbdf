#include "game/riding/vehicles/RiderBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "game/riding/vehicles/PartBuilding.h"

namespace game {
namespace {

// Share of the rider's mass per part (sums to 1 with both sides counted). The limbs are heavier
// than a real body's: the hands and feet carry the rider on landings, and a chain of joints stays
// stiff at the fixed step only when no part is much lighter than the parts it joins.
constexpr float kHead = 0.08f, kTorso = 0.24f, kHips = 0.16f, kUpperArm = 0.06f, kLowerArm = 0.05f,
                kUpperLeg = 0.08f, kLowerLeg = 0.07f;
constexpr float kSide = 0.15f;
constexpr float kPartReach = 0.1f;   // rough radius of gyration of a rider part about its centre
constexpr float kStep = 0.02f;       // the physics step the dampers are sized for  // left and right limbs sit this far either side of the middle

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
        Settle(o);
        return o;
    }

    // The rider moves in the side-view plane like the bike it sits on: the joints then only ever
    // pull in that plane, and no limb has to be swept for continuous collision.
    static void Settle(engine::SceneObject& o) {
        auto& body = *o.GetComponent<engine::Rigidbody>();
        body.SetAngularDrag(0.5f);
        parts::KeepInPlane(body);
        body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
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
            // The damper stays well under the part's own inertia per step: a damper that would stop
            // the part within one step overshoots instead, and a light head then flutters for ever.
            float inertia = child.GetComponent<engine::Rigidbody>()->mass() * kPartReach * kPartReach;
            hinge.SetUseSpring(true);
            hinge.SetSpring({spring, std::min(0.1f * spring, 0.3f * inertia / kStep), 0.0f});
        }
        return hinge;
    }
};

// Elbows bent so the arms reach kArmSlack further than the rest pose: the shoulders follow the hips
// when the rider leans or sinks on a landing, and straight arms would pull the hands off the bars.
constexpr float kArmSlack = 0.22f;

glm::vec3 BentElbow(glm::vec3 shoulder, glm::vec3 hand) {
    glm::vec3 span = hand - shoulder;
    float half = 0.5f * glm::length(span);
    float segment = half + 0.5f * kArmSlack;
    float drop = std::sqrt(segment * segment - half * half);
    glm::vec3 below = glm::normalize(glm::vec3(span.y, -span.x, 0.0f));  // the side away from the head
    if (below.y > 0) below = -below;
    return shoulder + 0.5f * span + drop * below;
}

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
    glm::vec3 elbow = BentElbow(shoulder, hand);
    glm::vec3 foot = m.footPeg;
    glm::vec3 knee(hipsAt.x + 0.34f, hipsAt.y - 0.06f, 0);

    auto& hips = parts::Body("Hips", riderRoot, hipsAt, glm::quat(1, 0, 0, 0), kHips * d.masses.rider, b.layer, "Untagged");
    auto& hipsShape = hips.AddComponent<engine::SphereCollider>();
    hipsShape.SetRadius(0.13f);
    Builder::Settle(hips);
    auto& torso = b.Limb("Torso", hipsAt + glm::vec3(0.02f, 0.08f, 0), shoulder, kTorso, 0.13f);
    auto& head = parts::Body("Head", riderRoot, headAt, glm::quat(1, 0, 0, 0), kHead * d.masses.rider, b.layer, "Untagged");
    head.AddComponent<engine::SphereCollider>().SetRadius(0.13f);
    Builder::Settle(head);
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
    // Up and down the hips sit firm on the seat: a limit only catches a body already past it, and on
    // a hard landing the hips would sink a hand's width before it did.
    seat.SetYMotion(engine::ConfigurableJointMotion::Locked);
    seat.SetZMotion(engine::ConfigurableJointMotion::Locked);
    // Room for the lean targets and a little sag on landings, no more: every centimetre the hips
    // may drop has to be taken up by bent arms.
    float reach = std::max(glm::length(d.lean.back), glm::length(d.lean.forward));
    seat.SetLinearLimit(std::min(reach + 0.02f, 0.3f));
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
