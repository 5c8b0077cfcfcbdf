#pragma once
// GLSL bodies (everything after the #version line), valid as GLSL 3.30 core and GLSL ES 3.00.

namespace engine::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

// Sprite modes, per vertex.
constexpr float kSpriteTextured = 0.0f;
constexpr float kSpriteAlphaOnly = 1.0f;   // glyph coverage in the red channel
constexpr float kSpriteGreyscale = 2.0f;   // the locked-item look
constexpr float kSpriteSoftDisc = 3.0f;    // particles: a round, soft-edged dot, no texture
constexpr float kSpriteShadowBlob = 4.0f;  // drop shadows: a wide, very soft dark disc
// Plain colour, no texture (UI quads on the white texture): like the discs, these never
// break a batch, so panels, bars and text interleave in one draw.
constexpr float kSpriteFlat = 5.0f;
constexpr float kSpriteFlatGreyscale = 6.0f;

}  // namespace engine::shaders
