#pragma once
// Something a canvas draws and a pointer can hit: images and labels. Colour multiplies the
// texture; the material changes the look (greyscale); raycastTarget false lets pointers through.
#include <glm/glm.hpp>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIMaterial.h"
#include "engine/ui/UIMeshBuilder.h"

namespace engine {

class Graphic : public UIBehaviour {
public:
    glm::vec4 color{1.0f};
    const UIMaterial* material = nullptr;
    bool raycastTarget = true;
    // Set by a button or slider for its pressed and disabled looks; multiplies `color` when drawn.
    glm::vec4 stateTint{1.0f};
    glm::vec4 drawColor() const { return color * stateTint; }

    // Appends this graphic's quads for its rectangle; `pixelsPerUnit` is the canvas scale.
    virtual void Populate(UIMeshBuilder& out, const CanvasRect& rect, float pixelsPerUnit) = 0;
    // True when the point (canvas units) should count as a hit; the rectangle test is done already.
    virtual bool HitTest(glm::vec2 point, const CanvasRect& rect) const { return true; }
};

}  // namespace engine
