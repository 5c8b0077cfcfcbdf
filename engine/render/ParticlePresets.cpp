/*
 * Fills in particle settings for two effects, leaving fields it does not set at their defaults.
 */
#include "engine/render/ParticlePresets.h"

namespace engine {

ParticleSettings ParticlePresets::Dirt(glm::vec3 soilColor) {
    ParticleSettings s;
    // The longest life is 0.7 * 1.4 = 0.98 s, so about 108 particles are alive at most, well under
    // maxParticles.
    s.emissionRate = 110.0f;
    s.lifetime = 0.7f;
    s.lifetimeJitter = 0.4f;
    s.velocity = {-3.5f, 2.5f, 0.0f};
    s.spreadDegrees = 28.0f;
    s.speedJitter = 0.45f;
    s.gravity = {0.0f, -9.81f, 0.0f};
    s.drag = 0.8f;
    s.startSize = 0.06f;
    s.endSize = 0.22f;
    s.startColor = glm::vec4(soilColor, 0.95f);
    s.endColor = glm::vec4(soilColor * 1.35f, 0.0f);
    s.maxParticles = 256;
    return s;
}

ParticleSettings ParticlePresets::Fireworks() {
    ParticleSettings s;
    // The default rate is not zero, so it is cleared to leave only bursts. Lives last up to 1.875
    // s, so at most five bursts of 90 overlap, 450 particles against a cap of 1200.
    s.emissionRate = 0.0f;
    s.burstCount = 90;
    s.burstInterval = 0.45f;
    s.burstArea = {5.0f, 1.5f, 0.5f};
    s.lifetime = 1.5f;
    s.lifetimeJitter = 0.25f;
    s.velocity = {0.0f, 6.0f, 0.0f};
    s.spreadDegrees = 180.0f;
    s.speedJitter = 0.2f;
    s.gravity = {0.0f, -2.5f, 0.0f};
    s.drag = 1.4f;
    s.startSize = 0.13f;
    s.endSize = 0.05f;
    s.startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    s.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    // Saturated, and covering rather than adding: added light washes out against a daytime sky.
    s.palette = {{1.0f, 0.15f, 0.1f, 1}, {1.0f, 0.75f, 0.05f, 1}, {0.1f, 0.55f, 1.0f, 1},
                 {0.2f, 0.9f, 0.2f, 1}, {0.95f, 0.2f, 0.85f, 1}};
    s.additive = false;
    s.maxParticles = 1200;
    return s;
}

}  // namespace engine
