#pragma once
// The UI's side of the frame: hands the renderer one draw list of every root canvas (through
// the renderer's UI draw-list providers) and owns the event system that routes pointers.
// Installed the first time a canvas is made; Reset() is part of the process reset.
#include <vector>

#include "engine/render/UIDrawListProvider.h"
#include "engine/ui/CanvasTraversal.h"

namespace engine {

class CanvasSystem : public UIDrawListProvider {
public:
    static constexpr int kDrawOrder = 100;   // UI providers draw in this order among the renderer's

    static CanvasSystem& Get();
    static void EnsureInstalled();
    // Drops pointer state and screen size; canvases go with their scenes.
    static void Reset();

    void BuildUIDrawList(UIDrawList& out, int width, int height) override;
    // The same, at the current screen size (tests, headless tools).
    void Build(UIDrawList& out);

    // The topmost graphic under a point in drawable pixels (y down) that takes pointers, or nullptr.
    struct Hit {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        glm::vec2 canvasPosition{0.0f};
    };
    Hit Raycast(glm::vec2 drawablePixels);
};

}  // namespace engine
