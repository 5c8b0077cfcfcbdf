#pragma once
// Draws the enabled mesh renderers that the camera can see, nearest first so the depth test
// rejects hidden pixels before they are shaded.
#include <string>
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
    void DrawItems(const std::vector<Item>& items, const FrameView& frame, RenderStats& stats);
    void SetFrameUniforms(ShaderProgram& program, const FrameView& frame);
    void DrawBatch(RenderStats& stats);
    // Sets the program's clip planes to what the renderer's curtains hide (none for nullptr).
    void ApplyCurtains(ShaderProgram& program, const MeshRenderer* renderer, const FrameView& frame);
    MeshBatch _batch;
    ShaderProgram _plain;     // vertex colour and material colour
    ShaderProgram _textured;  // the ground's edge: body and top textures
    ShaderProgram _single;    // one texture
    std::vector<Item> _items;
    std::vector<Item> _translucent;
    std::string _clipDefine;  // CLIP_PLANES where the dialect has clip distances
    bool _cutting[3] = {false, false, false};  // a program's planes cut something (plain, textured, single)
};

}  // namespace engine
