/*
 * Translates between layer names, indices and bit masks through one constant table, where a name's
 * position is its layer index.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
namespace {

// The project's layer table. Slots 0-7 are the engine's built-in layers; the game's own start at 8.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "Motorcycle", "Ragdoll", "Ground", "Obstacle", "Trigger", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (kLayerNames[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    // Checked first because the array's operator[] does not promise a bounds check.
    if (layer < 0 || layer >= kLayerCount) return {};
    return std::string(kLayerNames[layer]);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // For "Default" (0) and "Ground" (10) the mask is 1 | 1024 = 1025; a repeated name changes
    // nothing.
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace engine
