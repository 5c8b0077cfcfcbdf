#pragma once
// Builds the ragdoll rider: head, torso, hips, upper and lower arms and legs on limited, lightly
// sprung hinges, bound to the bike by hinges at both hands and feet and a sprung six-axis joint at
// the hips, plus the body trigger on the torso.
#include "engine/core/Transform.h"
#include "game/riding/vehicles/BikeBuilder.h"

namespace game {

class RiderBuilder {
public:
    static void Build(const VehicleData& data, const BikeMounts& mounts, engine::Transform& riderRoot,
                      VehicleParts& parts);
};

}  // namespace game
