#pragma once
// Draws the UI providers' lists over the finished 3D picture, in canvas pixels. The lists are
// collected first, so the renderer can tell from them whether the frame changed at all.
#include <vector>

#include "engine/render/FrameView.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/UIDrawList.h"

namespace engine {

class UIPass {
public:
    // Asks every provider for its list, in draw order.
    void Collect(int width, int height);
    const std::vector<UIDrawList>& lists() const { return _lists; }
    // Draws what Collect gathered.
    void Draw(SpriteBatch& batch, int width, int height, RenderStats& stats);
    // Draws one list (also used directly by tests).
    void DrawList(SpriteBatch& batch, const UIDrawList& list, int width, int height);

private:
    std::vector<UIDrawList> _lists;  // one per provider, kept to reuse their memory
};

}  // namespace engine
