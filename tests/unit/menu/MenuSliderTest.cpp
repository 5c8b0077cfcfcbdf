// The menus' value sliders (volumes, tilt sensitivity and dead zone) worked by a finger: the knob
// sits where the finger is, across the whole track.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/menu/look/MenuLook.h"
#include "unit/ui/UITestScene.h"

namespace game {
namespace {

using namespace engine::uitest;

float CentreX(const engine::RectTransform& rect) {
    const engine::CanvasRect r = rect.WorldRect();
    return (r.min.x + r.max.x) * 0.5f;
}

TEST(MenuSliderTest, TheKnobFollowsTheFingerAlongTheWholeTrack) {
    ResetUI();
    engine::Canvas& canvas = MakeCanvas();
    engine::Slider& slider = look::ValueSlider(canvas.transform(), "Music", {0.0f, 0.0f}, {460.0f, 34.0f});
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    const engine::CanvasRect track = slider.rectTransform().WorldRect();
    const float y = (track.min.y + track.max.y) * 0.5f;
    for (float t : {0.0f, 0.3f, 0.5f, 1.0f}) {
        const glm::vec2 finger{track.min.x + t * (track.max.x - track.min.x), y};
        engine::PointerInput::Down(7, ToWindow(canvas, finger));
        engine::PointerInput::Up(7, ToWindow(canvas, finger));
        engine::PointerInput::DispatchQueued();
        EXPECT_NEAR(slider.normalizedValue(), t, 0.01f) << "finger at " << t;
        EXPECT_NEAR(CentreX(*slider.handleRect), finger.x, 1.0f) << "knob beside the finger at " << t;
    }
}

}  // namespace
}  // namespace game
