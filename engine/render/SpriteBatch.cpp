#include "engine/render/SpriteBatch.h"

#include <cstddef>

#include "engine/platform/GL.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/TextureRegistry.h"

namespace engine {
namespace {
bool IsPlainMode(float mode) {
    return mode == shaders::kSpriteTextured || mode == shaders::kSpriteAlphaOnly || mode == shaders::kSpriteFlat;
}
}  // namespace

bool SpriteBatch::Initialize(GLDialect dialect) {
    // One program for every mode (each program costs the driver about a megabyte): a uniform
    // tells it whether a run holds only the plain modes.
    if (!_program.Build("sprite", dialect, shaders::kSpriteVertex, shaders::kSpriteFragment)) return false;
    _program.Use();
    _program.Set("uTexture", 0);
    _plainModes = -1;

    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const GLsizei stride = sizeof(SpriteVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(SpriteVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(SpriteVertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(SpriteVertex, color));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(SpriteVertex, mode));

    std::vector<uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        uint16_t b = static_cast<uint16_t>(q * 4);
        indices.insert(indices.end(), {b, uint16_t(b + 1), uint16_t(b + 2), b, uint16_t(b + 2), uint16_t(b + 3)});
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    _vertices.reserve(1024);  // a level HUD is about 500; busier screens grow it once
    return true;
}

void SpriteBatch::Release() {
    _program.Release();
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_ibo) glDeleteBuffers(1, &_ibo);
    _vao = _vbo = _ibo = 0;
}

void SpriteBatch::Begin(const glm::mat4& matrix) {
    // Quads already queued belong to the previous matrix and must be drawn before it is replaced.
    Flush();
    _program.Use();
    _program.Set("uMatrix", matrix);
}

void SpriteBatch::Add(const glm::vec3 corners[4], glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
                      TextureId texture, float mode) {
    // The corners must run around the quad in this same order, starting at uvMin.
    const glm::vec2 uvs[4] = {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
    Add(corners, uvs, color, texture, mode);
}

void SpriteBatch::Add(const glm::vec3 corners[4], const glm::vec2 uvs[4], glm::vec4 color, TextureId texture,
                      float mode) {
    bool untextured = mode >= shaders::kSpriteSoftDisc;
    if (untextured) texture = _texture;  // the disc modes ignore the texture: never break a batch for them
    if (!_vertices.empty() && texture != _texture) Flush();
    if (_vertices.size() >= kMaxQuads * 4) Flush();
    _texture = texture;
    _needsFullShader = _needsFullShader || !IsPlainMode(mode);
    glm::u8vec4 c(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    for (int i = 0; i < 4; ++i) _vertices.push_back({corners[i], uvs[i], c, mode});
}

void SpriteBatch::Flush() {
    if (_vertices.empty()) return;
    _program.Use();
    if (const int plain = _needsFullShader ? 0 : 1; plain != _plainModes) {
        _program.Set("uPlainModes", plain);
        _plainModes = plain;
    }
    _needsFullShader = false;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureRegistry::GLHandle(_texture));
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // Orphan and refill: the driver need not wait for the previous draw to finish with the buffer.
    glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(SpriteVertex), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, _vertices.size() * sizeof(SpriteVertex), _vertices.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    ++_drawCalls;
    _vertices.clear();
}

}  // namespace engine
