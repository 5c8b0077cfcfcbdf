#pragma once
// The five specification bars of each bike in the garage, as fill amounts (0 empty, 1 full).
// The table runs past the ten bikes the game has, so new bikes already have their bars.
#include <array>
#include <optional>

namespace game {

inline constexpr int VehicleSpecificationBarCount = 5;
using VehicleSpecificationRow = std::array<float, VehicleSpecificationBarCount>;

inline constexpr std::array<VehicleSpecificationRow, 15> VehicleSpecificationTable{{
    {0.20f, 0.25f, 0.30f, 0.35f, 0.40f},
    {0.25f, 0.30f, 0.30f, 0.35f, 0.45f},
    {0.30f, 0.35f, 0.40f, 0.35f, 0.45f},
    {0.35f, 0.40f, 0.40f, 0.45f, 0.50f},
    {0.40f, 0.45f, 0.50f, 0.45f, 0.50f},
    {0.45f, 0.50f, 0.50f, 0.45f, 0.50f},
    {0.50f, 0.55f, 0.60f, 0.55f, 0.65f},
    {0.55f, 0.60f, 0.60f, 0.55f, 0.65f},
    {0.60f, 0.65f, 0.70f, 0.55f, 0.65f},
    {0.65f, 0.70f, 0.70f, 0.65f, 0.65f},
    {0.70f, 0.75f, 0.80f, 0.65f, 0.70f},
    {0.75f, 0.80f, 0.80f, 0.65f, 0.75f},
    {0.80f, 0.85f, 0.90f, 0.75f, 0.80f},
    {0.85f, 0.90f, 0.90f, 0.75f, 0.85f},
    {0.90f, 0.95f, 0.95f, 0.75f, 0.90f},
}};

// None for a bike number outside the table: the bars are then left as they are.
inline std::optional<VehicleSpecificationRow> VehicleSpecificationsOf(int vehicle) {
    if (vehicle < 0 || vehicle >= static_cast<int>(VehicleSpecificationTable.size())) return std::nullopt;
    return VehicleSpecificationTable[vehicle];
}

}  // namespace game
