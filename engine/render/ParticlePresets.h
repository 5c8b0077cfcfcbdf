#pragma once
// The effects the game uses, tuned once here.
#include "engine/render/ParticleSystem.h"

namespace engine {

class ParticlePresets {
public:
    // Clods and dust kicked back and up by the rear wheel; the emitter's +x is "behind".
    static ParticleSettings Dirt(glm::vec3 soilColor = {0.42f, 0.3f, 0.18f});
    // Bursts of sparks in random colours over an area, for the finish line.
    static ParticleSettings Fireworks();
};

}  // namespace engine
