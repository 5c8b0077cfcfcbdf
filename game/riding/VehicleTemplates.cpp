/*
 * Turns built vehicle parts into rideable bikes. Make gives the factory a callback that runs
 * AddRidingComponents on the parts, which fills the controller, adds the optional spray and body
 * trigger, and leaves the recovery components to VehicleRecoveryComponents.
 */
#include "game/riding/VehicleTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "game/riding/BodyTrigger.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/VehicleRecoveryComponents.h"
#include "game/riding/vehicles/VehicleParts.h"
#include "game/riding/vehicles/VehicleTemplateFactory.h"

namespace game {

// Expects parts.root to be set, as it is dereferenced at once. The returned controller belongs to
// that root object.
Motorcycle_Controller& VehicleTemplates::AddRidingComponents(const VehicleParts& parts) {
    engine::SceneObject& root = *parts.root;
    auto& bike = root.AddComponent<Motorcycle_Controller>();
    bike.body = parts.body;
    bike.frontFork = parts.frontFork;
    bike.rearFork = parts.rearFork;
    bike.frontWheel = parts.frontWheel;
    bike.rearWheel = parts.rearWheel;
    bike.leftHand = parts.leftHand;
    bike.rightHand = parts.rightHand;
    bike.leftFoot = parts.leftFoot;
    bike.rightFoot = parts.rightFoot;
    bike.hips = parts.hips;
    bike.leanBackwardTargetPosition = parts.leanBackwardTargetPosition;
    bike.leanForwardTargetPosition = parts.leanForwardTargetPosition;
    // The tuning numbers are copied, so changing parts.tuning afterwards doesn't reach this bike.
    bike.speed = parts.tuning.speed;
    bike.groundedWeightFactor = parts.tuning.groundedWeightFactor;
    bike.inAirRotationSpeed = parts.tuning.inAirRotationSpeed;
    bike.wheelieStrength = parts.tuning.wheelieStrength;
    bike.leanSpeed = parts.tuning.leanSpeed;
    // Dirt node and body trigger are optional: a vehicle without them gets no spray or no
    // BodyTrigger, and the rest is added as usual.
    if (parts.dirt) {
        engine::ParticleSettings spray = engine::ParticlePresets::Dirt();
        bike.dirt.Reset(&parts.dirt->AddComponent<engine::ParticleSystem>(spray));
    }
    if (parts.bodyTrigger) parts.bodyTrigger->gameObject().AddComponent<BodyTrigger>();
    VehicleRecoveryComponents::Add(parts);
    return bike;
}

engine::Template VehicleTemplates::Make(int vehicleIndex) {
    // The callback drops the returned controller, which the factory has no use for here.
    return VehicleTemplateFactory::Create(vehicleIndex, [](VehicleParts& parts) { AddRidingComponents(parts); });
}

std::vector<engine::Template> VehicleTemplates::All() {
    std::vector<engine::Template> all;
    // Pushed in index order, so a template's place in the list equals its vehicle index;
    // VehicleManager picks from its own list by such an index.
    for (int i = 0; i < VehicleTemplateFactory::kVehicleCount; ++i) all.push_back(Make(i));
    return all;
}

}  // namespace game
