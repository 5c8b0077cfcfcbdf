#pragma once
// The rectangle of a UI object, beside its Transform. Canvas units (the canvas's reference
// pixels), x right and y up, as in the world. Anchors are fractions of the parent's rectangle
// (0,0 bottom-left, 1,1 top-right); the pivot is a fraction of this rectangle; anchoredPosition
// places the pivot relative to the anchors' reference point; sizeDelta is the size beyond the
// anchors' span (the plain size when both anchors coincide). The Transform's local scale scales
// the rectangle about its pivot, children included; the rest of the Transform is unused.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

struct CanvasRect {
    glm::vec2 min{0.0f}, max{0.0f};   // canvas units, y up
    glm::vec2 scale{1.0f};            // accumulated scale of the chain, for offsets below it
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // Where this rectangle is on its canvas right now (computed through the parent chain).
    CanvasRect WorldRect() const;
    // The rectangle in its own space: size and pivot offset, unscaled.
    glm::vec2 size() const;
    // Sets the size along one axis, keeping the anchors (the "rectangle width" of the game's code).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    void SetWidth(float width) { SetSizeWithCurrentAnchors(RectAxis::Horizontal, width); }
    void SetHeight(float height) { SetSizeWithCurrentAnchors(RectAxis::Vertical, height); }

    // Fills the parent (anchors 0..1, no offsets).
    void Stretch();
    // Fixed size at an anchor point of the parent, pivot at the same point.
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

    RectTransform* parentRect() const;

private:
    CanvasRect ParentWorldRect() const;
};

}  // namespace engine
