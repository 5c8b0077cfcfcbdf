#pragma once
// Draws the bike: frame with tank, seat, engine and plastics in the bike's frame shape, forks,
// swingarm and wheels with tyres, rims and spokes. Colours come from the bike's data file; its trim
// (0 to 9) adds the extras that set a garage's better bikes apart.
#include "game/riding/vehicles/BikeBuilder.h"
#include "game/riding/vehicles/VehicleData.h"
#include "game/riding/vehicles/VehicleParts.h"

namespace game {

class BikeLook {
public:
    static void Dress(const VehicleData& data, const BikeMounts& mounts, const VehicleParts& parts);
};

}  // namespace game
