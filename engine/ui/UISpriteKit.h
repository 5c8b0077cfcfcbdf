#pragma once
// The UI kit's own sprites, drawn from vector shapes when first drawn: rounded panels and buttons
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

namespace vector {
class VectorImage;
}

// How the kit draws one sprite: its size and nine-slice insets are known before it is painted.
struct KitRecipe {
    int width = 0, height = 0;
    glm::vec4 border{0.0f};
    void (*paint)(vector::VectorImage&) = nullptr;
};

// Nullptr for a name the kit does not draw.
const KitRecipe* FindKitRecipe(const std::string& name);
// Nullopt for a name the kit does not draw.
std::optional<KitSprite> DrawKitSprite(const std::string& name);

}  // namespace engine
