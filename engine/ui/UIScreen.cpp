/*
 * Keeps one process-wide drawable size and window size, and scales pointer positions from the
 * second to the first.
 */
#include "engine/ui/UIScreen.h"

namespace engine {

namespace {
struct ScreenState {
    glm::vec2 drawable{1920.0f, 1080.0f};
    glm::vec2 window{0.0f};   // 0: same as drawable
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

glm::vec2 UIScreen::drawableSize() { return State().drawable; }

glm::vec2 UIScreen::windowSize() {
    const auto& s = State();
    // An unset window size falls back to the drawable size, which makes WindowToDrawable return
    // its input.
    return (s.window.x > 0.0f && s.window.y > 0.0f) ? s.window : s.drawable;
}

void UIScreen::SetDrawableSize(glm::vec2 pixels) {
    if (pixels.x > 0.0f && pixels.y > 0.0f) State().drawable = pixels;
}

void UIScreen::SetWindowSize(glm::vec2 pixels) { State().window = pixels; }

glm::vec2 UIScreen::WindowToDrawable(glm::vec2 windowPixels) {
    // Per axis: a 1440x900 window on a 2880x1800 drawable maps (100, 50) to (200, 100).
    return windowPixels * (drawableSize() / windowSize());
}

void UIScreen::Reset() { State() = ScreenState{}; }

}  // namespace engine
