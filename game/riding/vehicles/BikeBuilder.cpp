#include "game/riding/vehicles/BikeBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "game/riding/vehicles/PartBuilding.h"

namespace game {
namespace {

constexpr const char* kBikeTag = "PlayerAddon";

engine::BoxCollider& AddBox(engine::SceneObject& o, glm::vec3 size, float friction) {
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetFriction(friction);
    return box;
}

parts::BodyDef BikePart(const char* name, float mass) {
    parts::BodyDef def;
    def.name = name;
    def.mass = mass;
    def.layer = engine::LayerMask::NameToLayer("Motorcycle");
    def.tag = kBikeTag;
    return def;
}

engine::SceneObject& Wheel(const char* name, engine::Transform& root, glm::vec3 axle, const VehicleData& d,
                           engine::SceneObject& fork) {
    parts::BodyDef def = BikePart(name, d.masses.wheel);
    def.position = axle;
    def.angularDrag = 0.02f;
    auto& wheel = parts::Body(root, def);
    // A sphere rolls like the tyre in side view and is the smoothest, cheapest shape on terrain.
    auto& tyre = wheel.AddComponent<engine::SphereCollider>();
    tyre.SetRadius(d.geometry.wheelRadius);
    tyre.SetFriction(d.wheelFriction);
    parts::HingeDef hub;
    hub.connected = fork.GetComponent<engine::Rigidbody>();
    hub.point = axle;
    parts::Hinge(wheel, hub);
    return wheel;
}

}  // namespace

BikeMounts BikeBuilder::Build(const VehicleData& d, engine::Transform& root, VehicleParts& p) {
    const VehicleGeometry& g = d.geometry;
    const VehicleSuspension& s = d.suspension;
    glm::vec3 rearAxle(-0.5f * g.wheelbase, g.wheelRadius, 0);
    glm::vec3 frontAxle(0.5f * g.wheelbase, g.wheelRadius, 0);

    parts::BodyDef frameDef = BikePart("Body", d.masses.frame);
    frameDef.position = glm::vec3(0, g.frameHeight, 0);
    auto& frame = parts::Body(root, frameDef);
    AddBox(frame, g.frameSize, 0.5f);

    // Rear fork: a swingarm from a pivot under the frame to the rear axle, held level by a spring.
    glm::vec3 pivot(-0.15f * g.wheelbase, g.frameHeight - 0.4f * g.frameSize.y, 0);
    // The forks run from the axles, inside the tyres, up to the frame: the wheels and the frame
    // meet the ground before a fork can, so the forks are not swept for continuous collision
    // (their thin boxes were swept on every step at any speed).
    auto armSegment = parts::Between(pivot, rearAxle);
    auto& rearFork = parts::Body(root, BikePart("RearFork", d.masses.fork).At(armSegment).Discrete());
    AddBox(rearFork, {armSegment.length, 0.07f, 0.2f}, 0.5f);
    parts::HingeDef swing;
    swing.connected = frame.GetComponent<engine::Rigidbody>();
    swing.point = pivot;
    swing.limited = true;
    swing.lowerDegrees = -s.rearTravelDegrees;
    swing.upperDegrees = s.rearTravelDegrees;
    swing.spring = s.rearSpring;
    swing.damper = s.rearDamper;
    parts::Hinge(rearFork, swing);

    // Front fork: slides along its own length on a sprung slider at the head of the frame.
    glm::vec3 head(0.5f * g.wheelbase - 0.28f, g.frameHeight + 0.5f * g.frameSize.y + 0.1f, 0);
    auto forkSegment = parts::Between(frontAxle, head);
    auto& frontFork = parts::Body(root, BikePart("FrontFork", d.masses.fork).At(forkSegment).Discrete());
    AddBox(frontFork, {forkSegment.length, 0.07f, 0.2f}, 0.5f);
    auto& slider = frontFork.AddComponent<engine::ConfigurableJoint>();
    slider.SetConnectedBody(frame.GetComponent<engine::Rigidbody>());
    slider.SetAxis({1, 0, 0});  // the fork's length
    slider.SetXMotion(engine::ConfigurableJointMotion::Limited);
    slider.SetYMotion(engine::ConfigurableJointMotion::Locked);
    slider.SetZMotion(engine::ConfigurableJointMotion::Locked);
    slider.SetAngularXMotion(engine::ConfigurableJointMotion::Locked);
    slider.SetAngularYMotion(engine::ConfigurableJointMotion::Locked);
    slider.SetAngularZMotion(engine::ConfigurableJointMotion::Locked);
    slider.SetLinearLimit(s.frontTravel);
    slider.SetXDrive({s.frontSpring, s.frontDamper});

    auto& frontWheel = Wheel("FrontWheel", root, frontAxle, d, frontFork);
    auto& rearWheel = Wheel("RearWheel", root, rearAxle, d, rearFork);

    p.body.Reset(frame.GetComponent<engine::Rigidbody>());
    p.rearFork.Reset(rearFork.GetComponent<engine::Rigidbody>());
    p.frontFork.Reset(frontFork.GetComponent<engine::Rigidbody>());
    p.frontWheel.Reset(frontWheel.GetComponent<engine::Rigidbody>());
    p.rearWheel.Reset(rearWheel.GetComponent<engine::Rigidbody>());

    BikeMounts mounts;
    mounts.handlebar = head + glm::vec3(-0.06f, 0.12f, 0);
    mounts.footPeg = glm::vec3(-0.12f * g.wheelbase, g.frameHeight - 0.5f * g.frameSize.y - 0.05f, 0);
    mounts.seat = glm::vec3(-0.2f * g.wheelbase, g.frameHeight + 0.5f * g.frameSize.y, 0);
    mounts.steeringHead = head;
    mounts.swingPivot = pivot;
    mounts.frontAxle = frontAxle;
    mounts.rearAxle = rearAxle;
    return mounts;
}

}  // namespace game
