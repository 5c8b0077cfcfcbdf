#include "game/riding/vehicles/RiderBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "game/riding/vehicles/BikeBuilder.h"
#include "game/riding/vehicles/PartBuilding.h"
#include "game/riding/vehicles/RiderRig.h"

namespace game {
namespace {

// The rider's pose on the bike, from where it sits.
struct RiderPoints {
    glm::vec3 hips, shoulder, neck, head, hand, elbow, foot, knee;
};

glm::vec3 BentElbow(glm::vec3 shoulder, glm::vec3 hand, float slack) {
    glm::vec3 span = hand - shoulder;
    float half = 0.5f * glm::length(span);
    float segment = half + 0.5f * slack;
    float drop = std::sqrt(segment * segment - half * half);
    glm::vec3 below = glm::normalize(glm::vec3(span.y, -span.x, 0.0f));  // the side away from the head
    if (below.y > 0) below = -below;
    return shoulder + 0.5f * span + drop * below;
}

RiderPoints PointsOf(const RiderDef& def) {
    RiderPoints p;
    p.hips = def.seat + glm::vec3(0.0f, def.hipsRadius, 0);
    p.shoulder = p.hips + glm::vec3(0.2f, 0.5f, 0);
    p.neck = p.shoulder + glm::vec3(0.03f, 0.08f, 0);
    p.head = p.shoulder + glm::vec3(0.07f, 0.22f, 0);
    p.hand = def.handlebar;
    p.elbow = BentElbow(p.shoulder, p.hand, def.armSlack);
    p.foot = def.footPeg;
    p.knee = glm::vec3(p.hips.x + 0.34f, p.hips.y - 0.06f, 0);
    return p;
}

struct Builder {
    const RiderDef& def;
    engine::Transform& root;
    int layer = engine::LayerMask::NameToLayer("Ragdoll");

    parts::BodyDef Part(const std::string& name, float mass) const {
        parts::BodyDef body;
        body.name = name;
        body.mass = mass;
        body.layer = layer;
        body.angularDrag = def.angularDrag;
        // The rider moves in the side-view plane like the bike it sits on: the joints then only
        // ever pull in that plane, and no part has to be swept for continuous collision.
        body.continuous = false;
        return body;
    }

    engine::CapsuleCollider& Capsule(engine::SceneObject& o, float length, float radius) const {
        auto& capsule = o.AddComponent<engine::CapsuleCollider>();
        capsule.SetDirection(0);
        capsule.SetRadius(radius);
        capsule.SetHeight(length + 2.0f * radius);
        capsule.SetFriction(def.partFriction);
        return capsule;
    }

    // A limited hinge on `child`, sprung toward its rest angle.
    void Bind(engine::SceneObject& child, float childMass, engine::SceneObject& parent, glm::vec3 point, float lo,
              float hi, float spring) const {
        parts::HingeDef hinge;
        hinge.connected = parent.GetComponent<engine::Rigidbody>();
        hinge.point = point;
        hinge.limited = true;
        hinge.lowerDegrees = lo;
        hinge.upperDegrees = hi;
        hinge.spring = spring;
        hinge.damper = RiderDef::Damper(spring, childMass);
        parts::Hinge(child, hinge);
    }

    // A limb segment without a body: drawn, and posed by the rig, until the rider is let go. Its
    // capsule waits, switched off, for the body it gets then.
    engine::SceneObject& Limb(const std::string& name, glm::vec3 a, glm::vec3 b, float radius) const {
        auto segment = parts::Between(a, b);
        auto& o = engine::SceneObject::Create(name, &root);
        o.transform().SetLocalPosition(segment.middle);
        o.transform().SetLocalRotation(segment.rotation);
        o.SetLayer(layer);
        Capsule(o, segment.length, radius).SetEnabled(false);
        return o;
    }
};

engine::Ref<engine::Rigidbody> BodyRef(engine::SceneObject& o) { return {o.GetComponent<engine::Rigidbody>()}; }

// The seat: the hips ride on springs toward a target that the lean input moves back and forth.
engine::ConfigurableJoint& Seat(const RiderDef& def, engine::SceneObject& hips, engine::Rigidbody& frame) {
    auto& seat = hips.AddComponent<engine::ConfigurableJoint>();
    seat.SetConnectedBody(&frame);
    seat.SetXMotion(engine::ConfigurableJointMotion::Limited);
    // Up and down the hips sit firm on the seat: a limit only catches a body already past it, and on
    // a hard landing the hips would sink a hand's width before it did.
    seat.SetYMotion(engine::ConfigurableJointMotion::Locked);
    seat.SetZMotion(engine::ConfigurableJointMotion::Locked);
    // Room for the lean targets and a little sag on landings, no more: every centimetre the hips
    // may drop has to be taken up by bent arms.
    float reach = std::max(glm::length(def.lean.back), glm::length(def.lean.forward));
    seat.SetLinearLimit(std::min(reach + 0.02f, 0.3f));
    seat.SetAngularXMotion(engine::ConfigurableJointMotion::Locked);
    seat.SetAngularYMotion(engine::ConfigurableJointMotion::Locked);
    seat.SetAngularZMotion(engine::ConfigurableJointMotion::Locked);
    seat.SetXDrive({def.lean.hipSpring, def.lean.hipDamper});
    seat.SetYDrive({def.lean.hipSpring, def.lean.hipDamper});
    return seat;
}

}  // namespace

RiderDef RiderDef::For(const VehicleData& data, const BikeMounts& mounts) {
    RiderDef def;
    def.mass = data.masses.rider;
    def.lean = data.lean;
    def.seat = mounts.seat;
    def.handlebar = mounts.handlebar;
    def.footPeg = mounts.footPeg;
    return def;
}

void RiderBuilder::Build(const RiderDef& def, engine::Transform& riderRoot, VehicleParts& p) {
    Builder b{def, riderRoot};
    const RiderPoints at = PointsOf(def);
    engine::Rigidbody& frame = *p.body;
    const float arms = RiderRig::ArmsShare(def) * def.mass, legs = RiderRig::LegsShare(def) * def.mass;
    const float onBike = def.limbWeightOnBike;
    frame.SetMass(frame.mass() + onBike * (arms + legs));

    parts::BodyDef hipsDef = b.Part("Hips", def.hipsShare * def.mass + (1.0f - onBike) * legs);
    hipsDef.position = at.hips;
    auto& hips = parts::Body(riderRoot, hipsDef);
    hips.AddComponent<engine::SphereCollider>().SetRadius(def.hipsRadius);
    glm::vec3 waist = at.hips + glm::vec3(0.02f, 0.08f, 0);
    auto torsoSegment = parts::Between(waist, at.shoulder);
    const float headMass = def.headShare * def.mass;
    auto& torso = parts::Body(riderRoot, b.Part("Torso", def.torsoShare * def.mass + headMass + (1.0f - onBike) * arms).At(torsoSegment));
    b.Capsule(torso, torsoSegment.length, def.torsoRadius);
    b.Bind(torso, def.torsoShare * def.mass, hips, at.hips, def.waistLower, def.waistUpper, def.waistSpring);
    // The head rides on the torso while bound; its ball waits, switched off, for the body it gets
    // when the rider is let go.
    auto& head = engine::SceneObject::Create("Head", &torso.transform());
    head.SetLayer(b.layer);
    head.transform().SetPosition(riderRoot.TransformPoint(at.head));
    head.transform().SetRotation(riderRoot.rotation());  // upright, as the helmet is drawn
    auto& headShape = head.AddComponent<engine::SphereCollider>();
    headShape.SetRadius(def.headRadius);
    headShape.SetFriction(def.partFriction);
    headShape.SetEnabled(false);
    glm::vec3 neck = torso.transform().InverseTransformPoint(riderRoot.TransformPoint(at.neck));

    // The body trigger: slightly larger than torso and head together, on its own child node.
    auto& sensor = engine::SceneObject::Create("BodyTrigger", &torso.transform());
    sensor.SetTag("Player");
    sensor.SetLayer(b.layer);
    auto& sensorShape = sensor.AddComponent<engine::CapsuleCollider>();
    sensorShape.SetDirection(0);
    sensorShape.SetRadius(0.16f);
    sensorShape.SetHeight(glm::length(at.head - at.hips) + 0.3f);
    sensorShape.SetCenter({0.1f, 0, 0});
    sensorShape.SetIsTrigger(true);
    p.bodyTrigger.Reset(&sensorShape);

    std::vector<RiderRig::Limb> limbs;
    auto side = [](glm::vec3 v, float z) { return glm::vec3(v.x, v.y, z); };
    auto limb = [&](engine::SceneObject& upper, engine::SceneObject& lower, engine::SceneObject& parent,
                    const LimbDef& upperDef, const LimbDef& lowerDef, glm::vec3 from, glm::vec3 bend, glm::vec3 to) {
        RiderRig::Limb l;
        l.upper.Reset(&upper);
        l.lower.Reset(&lower);
        l.root = BodyRef(parent);
        l.upperDef = upperDef;
        l.lowerDef = lowerDef;
        l.rootPoint = parts::LocalPoint(parent, from);
        l.endPoint = parts::LocalPoint(frame.gameObject(), to);
        l.upperLength = glm::length(bend - from);
        l.lowerLength = glm::length(to - bend);
        glm::vec3 along = to - from;
        l.bend = glm::dot(glm::cross(glm::vec3(0, 0, 1), along), bend - from) >= 0.0f ? 1.0f : -1.0f;
        limbs.push_back(l);
    };
    for (float z : {def.side, -def.side}) {
        bool left = z > 0;
        std::string suffix = left ? "Left" : "Right";
        glm::vec3 shoulder = side(at.shoulder, z), elbow = side(at.elbow, z), hand = side(at.hand, z);
        glm::vec3 hip = side(at.hips, z), knee = side(at.knee, z), foot = side(at.foot, z);
        auto& upperArm = b.Limb(def.upperArm.name + suffix, shoulder, elbow, def.upperArm.radius);
        auto& lowerArm = b.Limb(def.lowerArm.name + suffix, elbow, hand, def.lowerArm.radius);
        auto& upperLeg = b.Limb(def.upperLeg.name + suffix, hip, knee, def.upperLeg.radius);
        auto& lowerLeg = b.Limb(def.lowerLeg.name + suffix, knee, foot, def.lowerLeg.radius);
        limb(upperArm, lowerArm, torso, def.upperArm, def.lowerArm, shoulder, elbow, hand);
        limb(upperLeg, lowerLeg, hips, def.upperLeg, def.lowerLeg, hip, knee, foot);
        // Hands on the bars and feet on the pegs: free hinges on the frame. They act once the limb
        // has a body, that is once a crash lets the rider go with its grips still on.
        parts::HingeDef grip;
        grip.connected = &frame;
        grip.point = hand;
        auto& gripJoint = parts::Hinge(lowerArm, grip);
        grip.point = foot;
        auto& pegJoint = parts::Hinge(lowerLeg, grip);
        (left ? p.leftHand : p.rightHand).Reset(&gripJoint);
        (left ? p.leftFoot : p.rightFoot).Reset(&pegJoint);
        (left ? p.rider.upperArmLeft : p.rider.upperArmRight).Reset(&upperArm);
        (left ? p.rider.lowerArmLeft : p.rider.lowerArmRight).Reset(&lowerArm);
        (left ? p.rider.upperLegLeft : p.rider.upperLegRight).Reset(&upperLeg);
        (left ? p.rider.lowerLegLeft : p.rider.lowerLegRight).Reset(&lowerLeg);
    }

    p.hips.Reset(&Seat(def, hips, frame));
    p.leanBackwardTargetPosition = def.lean.back;
    p.leanForwardTargetPosition = def.lean.forward;
    p.rider.hips = BodyRef(hips);
    p.rider.torso = BodyRef(torso);
    p.rider.head.Reset(&head);
    riderRoot.gameObject().AddComponent<RiderRig>().Bind(def, p, std::move(limbs), neck);
}

}  // namespace game
