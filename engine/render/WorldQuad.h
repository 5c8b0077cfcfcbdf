#pragma once
// A textured, coloured quad placed in the 3D world (3D text, labels in world space, decals).
// Corners are in the local space of whoever owns the list (see WorldQuadRenderer), in the order
// top-left, top-right, bottom-right, bottom-left as seen from the camera.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/UIDrawList.h"

namespace engine {

struct WorldQuad {
    glm::vec3 corners[4]{};
    glm::vec2 uvMin{0.0f}, uvMax{1.0f};
    glm::vec4 color{1.0f};            // multiplied with the texture
    TextureId texture = 0;            // from TextureRegistry; 0 is plain white
    bool alphaOnlyTexture = false;    // glyph atlases: coverage in the red channel
};

struct WorldQuadList {
    std::vector<WorldQuad> quads;
    void Clear() { quads.clear(); }
};

}  // namespace engine
