#pragma once
// Named parts of one built vehicle, for the game components that a vehicle template adds (the bike
// controller, body trigger, stuck detector, part marker, platform follower). Every reference goes
// dead with the vehicle.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/riding/vehicles/VehicleData.h"

namespace engine {
class AudioSource;
}

namespace game {

// The rider's parts. The hips and torso are always bodies; the head and the limbs are bodies only
// once the rider has been let go (see RiderRig), so they are held as objects.
struct RiderParts {
    engine::Ref<engine::Rigidbody> torso, hips;
    engine::Ref<engine::SceneObject> head;
    engine::Ref<engine::SceneObject> upperArmLeft, upperArmRight, lowerArmLeft, lowerArmRight;
    engine::Ref<engine::SceneObject> upperLegLeft, upperLegRight, lowerLegLeft, lowerLegRight;
    std::vector<engine::Ref<engine::SceneObject>> Limbs() const {
        return {upperArmLeft, upperArmRight, lowerArmLeft, lowerArmRight,
                upperLegLeft, upperLegRight, lowerLegLeft, lowerLegRight};
    }
    // The parts' bodies, always in this order and always eleven: a part that has no body now (the
    // head and limbs of a bound rider) has an empty entry, so an index names the same part for the
    // whole ride (run recordings rely on it).
    std::vector<engine::Ref<engine::Rigidbody>> All() const {
        std::vector<engine::Ref<engine::Rigidbody>> all;
        AppendAll(all);
        return all;
    }
    // The same, added to `out` (which keeps its storage from one step to the next).
    void AppendAll(std::vector<engine::Ref<engine::Rigidbody>>& out) const {
        auto bodyOf = [](const engine::Ref<engine::SceneObject>& part) -> engine::Ref<engine::Rigidbody> {
            return {part ? part->GetComponent<engine::Rigidbody>() : nullptr};
        };
        out.push_back(bodyOf(head));
        out.push_back(torso);
        out.push_back(hips);
        for (const auto* limb : {&upperArmLeft, &upperArmRight, &lowerArmLeft, &lowerArmRight, &upperLegLeft,
                                 &upperLegRight, &lowerLegLeft, &lowerLegRight})
            out.push_back(bodyOf(*limb));
    }
    // Every part's object, in the order of All().
    std::vector<engine::Ref<engine::SceneObject>> Objects() const {
        auto objectOf = [](const engine::Ref<engine::Rigidbody>& body) -> engine::Ref<engine::SceneObject> {
            return {body ? &body->gameObject() : nullptr};
        };
        std::vector<engine::Ref<engine::SceneObject>> all{head, objectOf(torso), objectOf(hips)};
        for (auto& limb : Limbs()) all.push_back(limb);
        return all;
    }
};

struct VehicleParts {
    engine::Ref<engine::SceneObject> root;   // the vehicle's root: a plain node over every part
    engine::Ref<engine::Rigidbody> body;     // the frame
    engine::Ref<engine::Rigidbody> frontFork, rearFork, frontWheel, rearWheel;
    RiderParts rider;
    engine::Ref<engine::SceneObject> riderRoot;  // plain node over the rider's parts

    // The rider's bindings to the bike.
    engine::Ref<engine::HingeJoint> leftHand, rightHand, leftFoot, rightFoot;
    engine::Ref<engine::ConfigurableJoint> hips;
    glm::vec3 leanBackwardTargetPosition{0.0f};
    glm::vec3 leanForwardTargetPosition{0.0f};

    // The rider's body trigger: a child of the torso, tagged "Player", on the "Ragdoll" layer.
    engine::Ref<engine::Collider> bodyTrigger;
    engine::Ref<engine::AudioSource> engineAudio;  // on the root, looping
    engine::Ref<engine::SceneObject> dirt;          // where the dirt spray sits
    // Part marker list: front wheel, rear wheel, front fork, rear fork, rider, frame (entry 5, the pivot).
    std::vector<engine::Transform*> markerNodes;

    VehicleTuning tuning;
    int vehicleIndex = -1;

    std::vector<engine::Ref<engine::Rigidbody>> BikeBodies() const {
        return {body, frontFork, rearFork, frontWheel, rearWheel};
    }
    std::vector<engine::Ref<engine::Rigidbody>> AllBodies() const {
        std::vector<engine::Ref<engine::Rigidbody>> all;
        AllBodies(all);
        return all;
    }
    // The same into `out`, replacing what it held and keeping its storage.
    void AllBodies(std::vector<engine::Ref<engine::Rigidbody>>& out) const {
        out.clear();
        for (const auto* part : {&body, &frontFork, &rearFork, &frontWheel, &rearWheel}) out.push_back(*part);
        rider.AppendAll(out);
    }
    // Every part's object, in the order of AllBodies(), whether it is a body now or not.
    std::vector<engine::Ref<engine::SceneObject>> AllObjects() const {
        std::vector<engine::Ref<engine::SceneObject>> all;
        for (auto& body : BikeBodies()) all.emplace_back(body ? &body->gameObject() : nullptr);
        for (auto& part : rider.Objects()) all.push_back(part);
        return all;
    }
};

// Carries the parts on the vehicle's root, so code that holds only the root can find them.
class VehicleRig : public engine::Component {
public:
    VehicleParts parts;
};

}  // namespace game
