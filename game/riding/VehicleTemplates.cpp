#include "game/riding/VehicleTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "game/riding/BodyTrigger.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/vehicles/VehicleParts.h"
#include "game/riding/vehicles/VehicleTemplateFactory.h"

namespace game {

Motorcycle_Controller& VehicleTemplates::AddRidingComponents(VehicleParts& parts) {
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
    bike.speed = parts.tuning.speed;
    bike.groundedWeightFactor = parts.tuning.groundedWeightFactor;
    bike.inAirRotationSpeed = parts.tuning.inAirRotationSpeed;
    bike.wheelieStrength = parts.tuning.wheelieStrength;
    bike.leanSpeed = parts.tuning.leanSpeed;
    if (parts.dirt) bike.dirt.Reset(&parts.dirt->AddComponent<engine::ParticleSystem>(engine::ParticlePresets::Dirt()));
    if (parts.bodyTrigger) parts.bodyTrigger->gameObject().AddComponent<BodyTrigger>();
    return bike;
}

std::vector<engine::Template> VehicleTemplates::All() {
    return VehicleTemplateFactory::CreateAll([](VehicleParts& parts) { AddRidingComponents(parts); });
}

}  // namespace game
