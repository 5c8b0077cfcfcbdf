// The window itself: F11 toggles fullscreen, and the drawable size is what the renderer uses.
#include <SDL.h>

#include "display/render/DisplayFixture.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace engine::testing {
namespace {

class WindowDisplayTest : public DisplayTest {};

// The event goes straight to the dispatcher instead of through SDL's queue, so it is handled
// before this returns. Zeroing it first leaves the repeat flag and modifiers clear.
void PressF11() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    EventPump::Dispatch(e);
}

TEST_F(WindowDisplayTest, F11TogglesFullscreenAndTheRendererFollowsTheDrawableSize) {
    // Each starting value is the opposite of what is expected, so a branch that never runs fails
    // the test.
    bool before = true, toggled = false, back = true;
    glm::ivec2 drawable{0}, rendered{0};
    int frame = 0;
    AppOptions options;
    options.width = 400;
    options.height = 240;
    options.vsync = false;
    options.frames = 12;
    options.onFrameDone = [&](double) {
        Window* w = AppLoop::window();
        // Counting starts at 1. A press on frame 2 is read on frame 6, and that frame's press on
        // frame 10, leaving four frames for each switch.
        ++frame;
        if (frame == 2) {
            before = w->fullscreen();
            drawable = w->drawableSize();
            rendered = {AppLoop::renderer()->width(), AppLoop::renderer()->height()};
            PressF11();
        } else if (frame == 6) {
            toggled = w->fullscreen();
            PressF11();
        } else if (frame == 10) {
            back = w->fullscreen();
        }
    };
    ASSERT_EQ(AppLoop::Run(options), 0);
    EXPECT_FALSE(before);
    EXPECT_TRUE(toggled);
    EXPECT_FALSE(back);
    EXPECT_EQ(rendered, drawable);
    EXPECT_GE(drawable.x, 400);  // high-DPI screens give more pixels, never fewer
}

}  // namespace
}  // namespace engine::testing
