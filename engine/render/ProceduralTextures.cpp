#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/glm.hpp>

#include "engine/render/Noise.h"
#include "engine/render/TextureRegistry.h"

namespace engine {
namespace {

constexpr int N = ProceduralTextures::kSize;

template <class Shade>
ImageData Paint(Shade shade) {
    ImageData image{N, N, 4, std::vector<uint8_t>(N * N * 4)};
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Dividing by N means u and v never reach 1, so the last column is followed by the
            // first without a repeated one. The clamp must come before the byte conversion, which
            // could not hold larger values.
            glm::vec4 c = glm::clamp(shade(float(x) / N, float(y) / N), 0.0f, 1.0f);
            uint8_t* p = &image.pixels[(y * N + x) * 4];
            // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 and is stored as 128.
            for (int i = 0; i < 4; ++i) p[i] = uint8_t(c[i] * 255.0f + 0.5f);
        }
    return image;
}

glm::vec4 Soil(const Noise& n, float u, float v) {
    // Each noise call in this function scales u and v by the same number it passes as the period,
    // so the pattern meets itself at the edges. Changing one without the other would leave a seam.
    float big = n.Fractal(u * 4, v * 4, 4, 5);
    float grain = n.Value(u * 64, v * 64, 64);
    float stones = 1.0f - n.Cells(u * 22, v * 22, 22);
    float keep = n.Value(u * 22, v * 22, 22);  // only some cells hold a stone
    glm::vec3 dark(0.33f, 0.22f, 0.13f), light(0.52f, 0.37f, 0.22f);
    glm::vec3 c = glm::mix(dark, light, big) * (0.85f + 0.3f * grain);
    // A pebble needs both masks: a distance to the cell's point below 0.26, full from 0.18, and a
    // keep value above 0.55. Even at full strength 40 percent of the soil colour shows through.
    float pebble = glm::smoothstep(0.74f, 0.82f, stones) * glm::smoothstep(0.55f, 0.7f, keep);
    c = glm::mix(c, glm::vec3(0.5f, 0.45f, 0.39f) * (0.8f + 0.4f * grain), pebble * 0.6f);
    c *= 0.9f + 0.2f * n.Fractal(u * 16, v * 16, 16, 3);
    return {c, 1.0f};
}

glm::vec4 Rock(const Noise& n, float u, float v) {
    float warp = n.Fractal(u * 3, v * 3, 3, 4);
    // Eight whole waves fit along v, so the bands meet at the edge; a fractional count would not.
    // The warp tiles too and shifts the bands by up to two waves.
    float strata = 0.5f + 0.5f * std::sin((v * 8.0f + warp * 2.0f) * 6.2831853f);
    float grain = n.Fractal(u * 32, v * 32, 32, 2);
    float cracks = glm::smoothstep(0.0f, 0.06f, n.Cells(u * 6, v * 6, 6) - 0.0f);
    glm::vec3 c = glm::mix(glm::vec3(0.36f, 0.35f, 0.36f), glm::vec3(0.58f, 0.55f, 0.52f), strata * 0.6f + warp * 0.4f);
    c *= (0.82f + 0.3f * grain) * (0.7f + 0.3f * cracks);
    return {c, 1.0f};
}

glm::vec4 Snow(const Noise& n, float u, float v) {
    float soft = n.Fractal(u * 4, v * 4, 4, 5);
    float sparkle = glm::smoothstep(0.93f, 1.0f, n.Value(u * 128, v * 128, 128));
    glm::vec3 c = glm::mix(glm::vec3(0.72f, 0.8f, 0.92f), glm::vec3(0.97f, 0.98f, 1.0f), soft);
    // Sparkle can lift the colour past 1, for example 0.97 + 0.15, and relies on the clamp in
    // Paint.
    return {c + sparkle * 0.15f, 1.0f};
}

// Top textures: alpha is a fraying mask (coarse noise), read by the lit shader.
glm::vec4 Grass(const Noise& n, float u, float v) {
    float patches = n.Fractal(u * 4, v * 4, 4, 4);
    float blades = n.Value(u * 128, v * 16, 128) * 0.6f + n.Value(u * 64, v * 64, 64) * 0.4f;
    glm::vec3 c = glm::mix(glm::vec3(0.2f, 0.42f, 0.12f), glm::vec3(0.45f, 0.68f, 0.2f), patches);
    c *= 0.75f + 0.45f * blades;
    // Flowers begin within 0.1 of a cell's point and reach full strength within 0.05, where they
    // replace half the grass colour.
    float flower = glm::smoothstep(0.9f, 0.95f, 1.0f - n.Cells(u * 24, v * 24, 24));
    c = glm::mix(c, glm::vec3(0.95f, 0.9f, 0.5f), flower * 0.5f);
    return {c, n.Fractal(u * 8, v * 8, 8, 3)};
}

glm::vec4 Ice(const Noise& n, float u, float v) {
    // Scaling v eight times more than u stretches the noise into streaks along u. It still tiles,
    // because 16 is a multiple of the period 2.
    float streak = n.Fractal(u * 2, v * 16, 2, 4);
    float frost = n.Value(u * 96, v * 96, 96);
    glm::vec3 c = glm::mix(glm::vec3(0.62f, 0.82f, 0.95f), glm::vec3(0.88f, 0.96f, 1.0f), streak);
    return {c * (0.92f + 0.12f * frost), n.Fractal(u * 8, v * 8, 8, 3)};
}

glm::vec4 Sand(const Noise& n, float u, float v) {
    float warp = n.Fractal(u * 3, v * 3, 3, 3);
    float ripples = 0.5f + 0.5f * std::sin((u * 12.0f + warp * 3.0f) * 6.2831853f);
    float grain = n.Value(u * 128, v * 128, 128);
    // The two weights add up to at most 1, so the mix stays between the two sand colours.
    glm::vec3 c = glm::mix(glm::vec3(0.78f, 0.64f, 0.4f), glm::vec3(0.93f, 0.82f, 0.58f), ripples * 0.5f + warp * 0.5f);
    return {c * (0.9f + 0.15f * grain), n.Fractal(u * 8, v * 8, 8, 3)};
}

std::map<int, TextureId>& Cache() {
    static std::map<int, TextureId> cache;
    return cache;
}

}  // namespace

ImageData ProceduralTextures::Body(GroundBody kind, uint32_t seed) {
    Noise n(seed);
    switch (kind) {
        case GroundBody::Rock: return Paint([&](float u, float v) { return Rock(n, u, v); });
        case GroundBody::Snow: return Paint([&](float u, float v) { return Snow(n, u, v); });
        // Soil leaves the switch for the return below, which also serves any value without a case.
        case GroundBody::Soil: break;
    }
    return Paint([&](float u, float v) { return Soil(n, u, v); });
}

ImageData ProceduralTextures::Top(GroundTop kind, uint32_t seed) {
    Noise n(seed);
    switch (kind) {
        case GroundTop::Ice: return Paint([&](float u, float v) { return Ice(n, u, v); });
        case GroundTop::Sand: return Paint([&](float u, float v) { return Sand(n, u, v); });
        case GroundTop::Grass: break;
    }
    return Paint([&](float u, float v) { return Grass(n, u, v); });
}

TextureId ProceduralTextures::BodyTexture(GroundBody kind) {
    auto& cache = Cache();
    int key = static_cast<int>(kind);
    auto it = cache.find(key);
    if (it != cache.end() && TextureRegistry::Exists(it->second)) return it->second;
    return cache[key] =
               TextureRegistry::Create([kind] { return Body(kind); }, TextureSettings{TextureWrap::Repeat, true, true});
}

TextureId ProceduralTextures::TopTexture(GroundTop kind) {
    auto& cache = Cache();
    int key = 100 + static_cast<int>(kind);
    auto it = cache.find(key);
    if (it != cache.end() && TextureRegistry::Exists(it->second)) return it->second;
    return cache[key] =
               TextureRegistry::Create([kind] { return Top(kind); }, TextureSettings{TextureWrap::Repeat, true, true});
}

// Only the remembered ids are dropped here; no texture is destroyed. The next request for a kind
// paints and registers it anew.
void ProceduralTextures::ForgetCache() { Cache().clear(); }

}  // namespace engine
