#pragma once
// A picture from a texture that something else fills (a video player's frames): drawn whole,
// fitted inside its rectangle with the source's aspect ratio kept, bars left transparent.
#include <functional>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    // Asked every time the canvas draws; nothing is drawn while it gives 0 (no frame yet).
    std::function<TextureId()> texture;
    // The source's size in pixels, for its aspect ratio; a zero size stretches to the rectangle.
    std::function<glm::vec2()> sourceSize;

    void Populate(UIMeshBuilder& out, const CanvasRect& rect, float pixelsPerUnit) override;
};

}  // namespace engine
