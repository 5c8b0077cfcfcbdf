#include "engine/ui/FocusRing.h"

#include "engine/ui/UIMeshBuilder.h"

namespace engine {

namespace {

// Four bars around `inner`, `width` thick, corners filled by the top and bottom bars.
void Frame(UIMeshBuilder& builder, glm::vec2 min, glm::vec2 max, float width, glm::vec4 colour) {
    const glm::vec2 uv{0.0f};
    // Rectangles in canvas units, y up: AddRect takes min and max corners.
    builder.AddRect({min.x - width, max.y}, {max.x + width, max.y + width}, uv, uv, colour, 0);   // top
    builder.AddRect({min.x - width, min.y - width}, {max.x + width, min.y}, uv, uv, colour, 0);   // bottom
    builder.AddRect({min.x - width, min.y}, {min.x, max.y}, uv, uv, colour, 0);                   // left
    builder.AddRect({max.x, min.y}, {max.x + width, max.y}, uv, uv, colour, 0);                   // right
}

}  // namespace

void AddFocusRing(UIMeshBuilder& builder, const CanvasRect& rect, std::optional<CanvasRect> clip,
                  const FocusRingLook& look) {
    if (clip) {
        clip->min -= glm::vec2(look.outerReach());
        clip->max += glm::vec2(look.outerReach());
    }
    builder.Begin(1.0f, nullptr, clip);
    const glm::vec2 min = rect.min - glm::vec2(look.gap), max = rect.max + glm::vec2(look.gap);
    Frame(builder, min - glm::vec2(look.bright), max + glm::vec2(look.bright), look.dark, look.darkColour);
    Frame(builder, min, max, look.bright, look.brightColour);
    // A thin dark line inside too, so the bright band stands out against a bright button.
    Frame(builder, min + glm::vec2(1.5f), max - glm::vec2(1.5f), 1.5f, look.darkColour);
    builder.End();
}

}  // namespace engine
