// The window itself: F11 toggles fullscreen, and the drawable size is what the renderer uses.
#include <SDL.h>

#include "display/render/DisplayFixture.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"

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

namespace engine::testing {
namespace {

struct Sizes {
    glm::ivec2 window{0}, drawable{0}, rendered{0};
    glm::vec2 ui{0.0f};
};

Sizes Measure() {
    Window* w = AppLoop::window();
    return {w->size(), w->drawableSize(), {AppLoop::renderer()->width(), AppLoop::renderer()->height()},
            UIScreen::drawableSize()};
}

// A button in the middle of a canvas: where a click at its centre lands says whether hit areas
// follow the window.
Button* BuildTarget() {
    auto& root = SceneObject::Create("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    auto& object = SceneObject::Create("Target", &root.transform());
    object.AddComponent<RectTransform>().Place({0.75f, 0.25f}, {0, 0}, {200, 120});
    auto& image = object.AddComponent<Image>();
    auto& button = object.AddComponent<Button>();
    button.targetGraphic.Reset(&image);
    return &button;
}

// Clicks the middle of the target as the window system would: in window coordinates.
void ClickTarget(Button& target) {
    Canvas& canvas = *target.canvas();
    const glm::vec2 drawable = canvas.CanvasToScreen(target.rectTransform().WorldRect().center());
    const glm::vec2 window = drawable * glm::vec2(AppLoop::window()->size()) / glm::vec2(AppLoop::window()->drawableSize());
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = int(window.x);
        e.button.y = int(window.y);
        e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        EventPump::Dispatch(e);
    }
}

TEST_F(WindowDisplayTest, F11TwiceAt800x600KeepsLayoutAndHitAreasOnTheWindow) {
    Button* target = nullptr;
    Sizes before, full, back;
    int clicks = 0, clicksBefore = 0, clicksFull = 0, clicksBack = 0;
    int frame = 0;
    AppOptions options;
    options.width = 800;
    options.height = 600;
    options.vsync = false;
    options.frames = 40;
    options.onStarted = [&] {
        target = BuildTarget();
        target->onClick.Subscribe([&clicks] { ++clicks; });
    };
    options.onFrameDone = [&](double) {
        ++frame;
        if (frame == 3) {
            before = Measure();
            ClickTarget(*target);
        } else if (frame == 5) {
            clicksBefore = clicks;
            PressF11();
        } else if (frame == 15) {
            full = Measure();
            ClickTarget(*target);
        } else if (frame == 17) {
            clicksFull = clicks;
            PressF11();
        } else if (frame == 35) {
            back = Measure();
            ClickTarget(*target);
        } else if (frame == 37) {
            clicksBack = clicks;
        }
    };
    ASSERT_EQ(AppLoop::Run(options), 0);
    for (const Sizes* s : {&before, &full, &back}) {
        EXPECT_EQ(s->rendered, s->drawable);
        EXPECT_EQ(glm::ivec2(s->ui), s->drawable) << "the UI lays out for the drawable the renderer draws";
    }
    EXPECT_EQ(before.drawable, glm::ivec2(800, 600));
    EXPECT_NE(full.drawable, before.drawable) << "fullscreen fills the screen";
    EXPECT_EQ(back.drawable, glm::ivec2(800, 600)) << "back in the window at its size";
    EXPECT_EQ(back.window, glm::ivec2(800, 600));
    EXPECT_EQ(clicksBefore, 1);
    EXPECT_EQ(clicksFull, 2) << "a click in fullscreen lands on the button";
    EXPECT_EQ(clicksBack, 3) << "and again back in the window";
}

}  // namespace
}  // namespace engine::testing
