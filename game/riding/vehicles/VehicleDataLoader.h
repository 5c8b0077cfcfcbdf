#pragma once
// Reads a bike data file (JSON, checked schema). A missing part or a bad value refuses the file
// with one log line naming the file and the field.
#include <optional>
#include <string>

#include "game/riding/vehicles/VehicleData.h"

namespace game {

class VehicleDataLoader {
public:
    static constexpr int kVehicleCount = 10;

    // From text; `file` names it in messages. On refusal `error` holds the reason.
    static std::optional<VehicleData> Parse(const std::string& text, const std::string& file, std::string& error);
    // "vehicles/bike_<index>" from the resource store; logs and returns nothing when refused.
    static std::optional<VehicleData> Load(int index);
    static std::string ResourceName(int index);
};

}  // namespace game
