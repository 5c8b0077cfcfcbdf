/*
 * Makes templates that build a vehicle from cached bike data each time a copy is asked for. A
 * template holds only the index and the hook, so the data is looked up through Data at copy time
 * and loaded on first use.
 */
#include "game/riding/vehicles/VehicleTemplateFactory.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "game/riding/vehicles/VehicleBuilder.h"
#include "game/riding/vehicles/VehicleDataLoader.h"

namespace game {
namespace {

std::array<std::optional<VehicleData>, VehicleTemplateFactory::kVehicleCount>& Cache() {
    static std::array<std::optional<VehicleData>, VehicleTemplateFactory::kVehicleCount> cache;
    return cache;
}

}  // namespace

const VehicleData& VehicleTemplateFactory::Data(int index) {
    // An index out of range goes to the nearest bike: -1 gives 0 and 12 gives 9.
    index = std::clamp(index, 0, kVehicleCount - 1);
    auto& slot = Cache()[index];
    if (!slot) {
        slot = VehicleDataLoader::Load(index);
        if (!slot) {
            engine::Log::Error("Vehicle " + std::to_string(index) + " rides with the built-in default bike");
            // The default goes into the slot too, so a refused file is not read or logged again
            // until ClearCache.
            slot = VehicleData{};
            slot->name = "Default";
        }
    }
    return *slot;
}

void VehicleTemplateFactory::ClearCache() {
    // References handed out by Data die here; the next call to Data loads the file anew.
    for (auto& slot : Cache()) slot.reset();
}

engine::Template VehicleTemplateFactory::Create(int index, Hook hook) {
    return engine::Template("Vehicle" + std::to_string(index), [index, hook](engine::Transform* parent) -> engine::SceneObject& {
        VehicleParts parts = VehicleBuilder::Build(Data(index), index, parent);
        if (hook) hook(parts);
        return *parts.root;
    });
}

std::vector<engine::Template> VehicleTemplateFactory::CreateAll(const Hook& hook) {
    std::vector<engine::Template> templates;
    for (int i = 0; i < kVehicleCount; ++i) templates.push_back(Create(i, hook));
    return templates;
}

}  // namespace game
