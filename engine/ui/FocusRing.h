#pragma once
// The look of the keyboard's focus: a frame around the focused control, a bright band inside a
// dark one, so it reads on pale sky, dark panels and bright buttons alike. Drawn by the canvas
// over everything of its canvas.
#include <optional>

#include "engine/ui/RectTransform.h"

namespace engine {

class UIMeshBuilder;

struct FocusRingLook {
    float gap = 7.0f;       // between the control's edge and the bright band, canvas units
    float bright = 8.0f;    // width of the bright band
    float dark = 4.0f;      // width of the dark band around it
    glm::vec4 brightColour{1.0f, 0.86f, 0.30f, 1.0f};
    glm::vec4 darkColour{0.04f, 0.05f, 0.08f, 0.9f};
    float outerReach() const { return gap + bright + dark; }
};

// Adds the ring around `rect` (canvas units), clipped to `clip` grown by the ring's reach so a
// control at the edge of a scroll view keeps its whole ring.
void AddFocusRing(UIMeshBuilder& builder, const CanvasRect& rect, std::optional<CanvasRect> clip,
                  const FocusRingLook& look = {});

}  // namespace engine
