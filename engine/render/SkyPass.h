#pragma once
// The sky gradient of RenderSettings::skybox(), drawn behind everything.
#include "engine/render/FrameView.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class SkyPass {
public:
    bool Initialize(GLDialect dialect);
    void Release();
    // Draws where the depth buffer is still clear (call after the opaque meshes).
    void Draw(const FrameView& frame, RenderStats& stats);

private:
    ShaderProgram _program;
    unsigned _vao = 0;
};

}  // namespace engine
