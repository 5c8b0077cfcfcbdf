#pragma once
// Builds one whole vehicle (bike, rider, engine sound, dirt node, part marker list) from its data,
// under `parent` or as a root, at the origin of the root's local space (wheels on y = 0).
#include "engine/core/Transform.h"
#include "game/riding/vehicles/VehicleParts.h"

namespace game {

class VehicleBuilder {
public:
    static VehicleParts Build(const VehicleData& data, int vehicleIndex, engine::Transform* parent);
    // The global collision settings a vehicle rides with: bike parts pass through each other and
    // through the rider until a crash turns bike-rider contacts back on.
    static void ApplyRidingCollisionRules();
};

}  // namespace game
