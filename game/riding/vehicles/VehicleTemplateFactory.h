#pragma once
// The ten vehicle templates (0 to 9), built from content/vehicles/bike_<n>.json. Each copy is a
// fresh vehicle; the hook then adds the game's own components (controller, body trigger, stuck
// detector, part marker, platform follower) to the named parts.
#include <functional>
#include <vector>

#include "engine/core/Template.h"
#include "game/riding/vehicles/VehicleParts.h"

namespace game {

class VehicleTemplateFactory {
public:
    using Hook = std::function<void(VehicleParts&)>;
    static constexpr int kVehicleCount = 10;

    // A bike whose file is refused rides with the built-in default data (logged once).
    static engine::Template Create(int index, Hook hook = {});
    static std::vector<engine::Template> CreateAll(const Hook& hook = {});
    // The data the templates build from (loaded once per process state).
    static const VehicleData& Data(int index);
    static void ClearCache();
};

}  // namespace game
