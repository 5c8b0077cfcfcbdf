#pragma once
// Draws the rider over the ragdoll's parts: helmet with visor, jersey, trousers, gloves and boots,
// in the rider and helmet colours of the bike's data file; its trim adds the better kit.
#include "game/riding/vehicles/VehicleData.h"
#include "game/riding/vehicles/VehicleParts.h"

namespace game {

class RiderLook {
public:
    static void Dress(const VehicleLook& look, const RiderParts& rider);
};

}  // namespace game
