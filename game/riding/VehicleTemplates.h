#pragma once
// The ten bike templates of the level scene: each copy is a fresh vehicle built from its data
// file, with the riding components on it (controller, body trigger, dirt spray).
#include <vector>

#include "engine/core/Template.h"

namespace game {

struct VehicleParts;
class Motorcycle_Controller;

class VehicleTemplates {
public:
    static std::vector<engine::Template> All();
    static engine::Template Make(int vehicleIndex);
    // Puts the riding components on a built vehicle.
    static Motorcycle_Controller& AddRidingComponents(const VehicleParts& parts);
};

}  // namespace game
