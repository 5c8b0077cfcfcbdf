#pragma once
// Draws the enabled mesh renderers that the camera can see, nearest first so the depth test
// rejects hidden pixels before they are shaded.
#include <vector>

#include "engine/render/FrameView.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class Mesh;
class MeshRenderer;

class MeshPass {
public:
    bool Initialize(GLDialect dialect);
    void Release();
    void Draw(const FrameView& frame, RenderStats& stats);

private:
    struct Item {
        MeshRenderer* renderer;
        glm::mat4 model;
        float depth;
    };
    static void EnsureUploaded(const Mesh& mesh);
    void DrawItems(const std::vector<Item>& items, RenderStats& stats);
    void SetFrameUniforms(ShaderProgram& program, const FrameView& frame);
    void DrawBatch(RenderStats& stats);
    MeshBatch _batch;
    ShaderProgram _plain;     // vertex colour and material colour
    ShaderProgram _textured;  // the ground's edge: body and top textures
    ShaderProgram _single;    // one texture
    std::vector<Item> _items;
    std::vector<Item> _translucent;
};

}  // namespace engine
