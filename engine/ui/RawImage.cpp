/*
 * Draws a texture fetched by callback at draw time, fitted whole and centred when its source size
 * is known, and stretched over the rectangle otherwise.
 */
#include "engine/ui/RawImage.h"

#include <algorithm>

namespace engine {

void RawImage::Populate(UIMeshBuilder& out, const CanvasRect& rect, float) {
    const TextureId id = texture ? texture() : TextureId{0};
    // With no texture nothing is drawn, not even the flat colour.
    if (id == 0) return;
    CanvasRect box = rect;
    const glm::vec2 source = sourceSize ? sourceSize() : glm::vec2(0.0f);
    if (source.x > 0.0f && source.y > 0.0f) {
        const float aspect = source.x / source.y;
        glm::vec2 size = rect.size();
        if (size.x / std::max(size.y, 1e-6f) > aspect) size.x = size.y * aspect;
        else size.y = size.x / aspect;
        box.min = rect.center() - size * 0.5f;
        box.max = rect.center() + size * 0.5f;
    }
    out.AddRect(box.min, box.max, {0, 0}, {1, 1}, drawColor(), id);
}

}  // namespace engine
