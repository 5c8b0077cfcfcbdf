#pragma once
// The UI kit's own sprites, drawn from vector shapes at load time: rounded panels and buttons
// (white, so images tint them), bars, circles and rings for fills, a knob, and the coloured
// icons (lock, unlock, coin, star, arrow). Nothing here comes from outside art.
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/UIDrawList.h"

namespace engine {

struct KitSprite {
    ImageData image;
    glm::vec4 border{0.0f};   // nine-slice insets: left, bottom, right, top
};

// Nullopt for a name the kit does not draw.
std::optional<KitSprite> DrawKitSprite(const std::string& name);

}  // namespace engine
