#pragma once
// Collects textured quads and draws them in as few calls as the textures allow. The UI, world
// quads (3D text), particles and drop shadows all go through one of these and one shader.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ShaderProgram.h"
#include "engine/render/UIDrawList.h"

namespace engine {

struct SpriteVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;
    float mode;
};

class SpriteBatch {
public:
    bool Initialize(GLDialect dialect);
    void Release();

    // Starts a run of quads drawn with `matrix` (pixels to clip space for the UI, the camera's
    // view-projection for the world). The caller sets blending, depth and scissor state.
    void Begin(const glm::mat4& matrix);
    // Corners in the order top-left, top-right, bottom-right, bottom-left.
    void Add(const glm::vec3 corners[4], glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, TextureId texture,
             float mode);
    // The same with a texture coordinate per corner (radial fills, sheared glyphs).
    void Add(const glm::vec3 corners[4], const glm::vec2 uvs[4], glm::vec4 color, TextureId texture, float mode);
    // Draws what is pending (also called on a texture change and when the buffer is full).
    void Flush();

    int drawCalls() const { return _drawCalls; }
    void ResetCounters() { _drawCalls = 0; }

private:
    static constexpr size_t kMaxQuads = 16384;  // 16-bit indices
    ShaderProgram _program;
    int _plainModes = -1;  // what the program's uPlainModes holds (-1: not set yet)
    bool _needsFullShader = false;
    unsigned _vao = 0, _vbo = 0, _ibo = 0;
    std::vector<SpriteVertex> _vertices;
    TextureId _texture = 0;
    int _drawCalls = 0;
};

}  // namespace engine
