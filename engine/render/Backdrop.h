#pragma once
// Low-poly scenery behind the track: layers of hills with trees and rocks at increasing depth.
// The perspective camera moves the nearer layers faster across the screen than the far ones,
// which gives the parallax; the fog fades the far layers into the sky. Each layer is one merged,
// vertex-coloured mesh, so the whole backdrop costs a draw call per layer.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Curtain.h"
#include "engine/render/Mesh.h"

namespace engine {

struct BackdropPalette {
    glm::vec3 hillNear{0.26f, 0.46f, 0.2f}, hillFar{0.3f, 0.4f, 0.56f};
    glm::vec3 treeCrown{0.16f, 0.4f, 0.2f}, treeTrunk{0.36f, 0.25f, 0.16f};
    glm::vec3 rock{0.52f, 0.5f, 0.48f};
    float treeDensity = 1.0f;   // trees per 10 m on the nearest layer; 0 for none
    float rockDensity = 0.6f;
};

struct BackdropSettings {
    float xMin = -50.0f, xMax = 250.0f;   // the track's extent; layers reach further to stay in view
    float baseY = -4.0f;                  // ground level behind the track
    std::vector<float> layerDepths{24.0f, 65.0f, 160.0f};
    BackdropPalette palette;
    uint32_t seed = 3;
};

struct BackdropLayer {
    Mesh mesh;
    float depth;
    // The nearer layers' hills, which hide this layer's lower part (for MeshRenderer).
    std::vector<Curtain> hiddenBehind;
};

class Backdrop {
public:
    static std::vector<BackdropLayer> Build(const BackdropSettings& settings);
};

}  // namespace engine
