#pragma once
// The root of a UI tree. Its rectangle is the whole screen measured in canvas units: the screen
// scaled so that the reference resolution fits (matching on height by default, so a 1080-unit
// tall canvas on every screen, wider or narrower with the aspect ratio). Children draw in
// hierarchy order, later siblings on top; canvases draw by sortingOrder, then creation order.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr glm::vec2 kReferenceResolution{1920.0f, 1080.0f};

    glm::vec2 referenceResolution = kReferenceResolution;
    float matchWidthOrHeight = 1.0f;   // 0 matches width, 1 height, between blends (log scale)
    // The narrowest canvas the layouts are made for (4:3 at the reference height): a narrower
    // screen (5:4, a window dragged tall) scales the canvas down to keep this width, so it grows
    // taller instead of cutting off the sides. 0 keeps the plain match.
    float minimumWidth = kReferenceResolution.y * 4.0f / 3.0f;
    int sortingOrder = 0;

    Canvas();
    ~Canvas() override;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    glm::vec2 CanvasSize() const;
    // A canvas inside another canvas's tree is laid out as an ordinary rectangle of it.
    bool IsRoot() const;

    // Drawable pixels (origin top-left, y down) <-> canvas units (origin bottom-left, y up).
    glm::vec2 ScreenToCanvas(glm::vec2 pixels) const;
    glm::vec2 CanvasToScreen(glm::vec2 units) const;

    // Root canvases that are alive, in draw order (back to front).
    static std::vector<Canvas*> RootsInDrawOrder();

private:
    long _order;
};

}  // namespace engine
