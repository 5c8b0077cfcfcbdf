#pragma once
// The size of the screen the UI draws on. The renderer reports its drawable size (the UI's pixel
// grid) each frame; the window system may report a different window size on high-DPI displays,
// and pointer positions arrive in window pixels. Headless runs keep the default 1920x1080.
#include <glm/glm.hpp>

namespace engine {

class UIScreen {
public:
    static glm::vec2 drawableSize();
    static glm::vec2 windowSize();     // the drawable size unless told otherwise
    static void SetDrawableSize(glm::vec2 pixels);
    static void SetWindowSize(glm::vec2 pixels);
    // Window pixels (y down) to drawable pixels (y down).
    static glm::vec2 WindowToDrawable(glm::vec2 windowPixels);
    static void Reset();
};

}  // namespace engine
