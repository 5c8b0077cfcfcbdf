#pragma once
// What the UI hands the renderer each frame: textured, coloured quads in canvas pixels
// (origin top-left, y down, size = the window's drawable size), in draw order.
// Textures are created through the renderer's texture registry and named by id; id 0 is a
// plain white texture, so a quad with texture 0 is a flat colour.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

using TextureId = uint32_t;

struct UIQuad {
    glm::vec2 corners[4];            // top-left, top-right, bottom-right, bottom-left (allows rotation)
    glm::vec2 uvMin{0.0f}, uvMax{1.0f};
    glm::vec4 color{1.0f};           // multiplied with the texture
    TextureId texture = 0;
    bool greyscale = false;          // the locked-item material
    bool alphaOnlyTexture = false;   // glyph atlases: texture is coverage in the red channel
    // Per-corner texture coordinates, for quads that are not axis-aligned cuts of the image
    // (radial fills, rotated sprites). When unset, the corners take uvMin/uvMax as below.
    bool hasCornerUVs = false;
    glm::vec2 cornerUVs[4]{};

    // The texture coordinate of corner i, either way.
    glm::vec2 UV(int i) const {
        if (hasCornerUVs) return cornerUVs[i];
        const glm::vec2 corners[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
        return corners[i];
    }
};

struct UIClip {
    glm::vec2 min, max;              // scissor in canvas pixels
};

struct UIDrawList {
    std::vector<UIQuad> quads;
    // Optional scissor ranges: quads[first, first+count) are clipped to rect.
    struct ClipRange { size_t first, count; UIClip rect; };
    std::vector<ClipRange> clips;
    void Clear() { quads.clear(); clips.clear(); }
};

// CPU-side image data for textures (RGBA8, or R8 when channels == 1).
struct ImageData {
    int width = 0, height = 0, channels = 4;
    std::vector<uint8_t> pixels;
};

}  // namespace engine
