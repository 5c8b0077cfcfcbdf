#pragma once
// Draws the UI providers' lists over the finished 3D picture, in canvas pixels.
#include "engine/render/FrameView.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/UIDrawList.h"

namespace engine {

class UIPass {
public:
    void Draw(SpriteBatch& batch, int width, int height, RenderStats& stats);
    // Draws one list (also used directly by tests).
    void DrawList(SpriteBatch& batch, const UIDrawList& list, int width, int height);

private:
    UIDrawList _list;
};

}  // namespace engine
