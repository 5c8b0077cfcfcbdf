#pragma once
// Everything blended over the 3D scene: drop shadows, world quads (3D text), particles.
#include "engine/render/FrameView.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

class WorldSpritePass {
public:
    void Draw(SpriteBatch& batch, const FrameView& frame, RenderStats& stats);

private:
    void DrawShadows(SpriteBatch& batch);
    void DrawWorldQuads(SpriteBatch& batch);
    void DrawParticles(SpriteBatch& batch, const FrameView& frame, bool additive, RenderStats& stats);
};

}  // namespace engine
