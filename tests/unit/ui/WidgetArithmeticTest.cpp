#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "unit/ui/UITestScene.h"

namespace engine {
namespace {

using namespace uitest;

class WidgetArithmeticTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetUI();
        canvas = &MakeCanvas();
    }
    void Frame() { Runtime::Get().StepFrame(1.0f / 60.0f); }
    Canvas* canvas = nullptr;
};

TEST_F(WidgetArithmeticTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
    auto& object = MakeBox("Slider", canvas->transform(), {960, 540}, {1000, 40});
    Slider& slider = object.AddComponent<Slider>();
    std::vector<float> seen;
    slider.onValueChanged.Subscribe([&](float v) { seen.push_back(v); });
    slider.SetRange(0.0f, 1.0f);
    struct Case { float set, expected; bool notifies; };
    // The order matters, as each case starts from the value the one before left. The second 0.3 is
    // silent because nothing changes, 2 and -1 clamp to the ends of the range, and NaN arrives
    // when the value is 0 and must leave it there unannounced.
    const Case cases[] = {{0.3f, 0.3f, true}, {0.3f, 0.3f, false}, {2.0f, 1.0f, true}, {-1.0f, 0.0f, true},
                          {NAN, 0.0f, false}};
    for (const auto& c : cases) {
        size_t before = seen.size();
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.set;
        EXPECT_EQ(seen.size() - before, c.notifies ? 1u : 0u) << c.set;
    }
    slider.SetValueWithoutNotify(0.75f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.75f);
    // The last entry is still the 0 from the -1 case; a notification for 0.75 would have replaced
    // it.
    EXPECT_EQ(seen.back(), 0.0f) << "quiet set raised nothing";
    slider.wholeNumbers = true;
    slider.SetRange(0.0f, 10.0f);
    // Whole numbers round to the nearest, so 3.6 becomes 4, and the normalized value follows the
    // rounded one: 4 / 10 = 0.4.
    slider.SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider.value(), 4.0f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.4f);
}

TEST_F(WidgetArithmeticTest, SliderFollowsTheFingerAndMovesItsFillAndHandle) {
    auto& object = MakeBox("Slider", canvas->transform(), {960, 540}, {1000, 40});   // x 460..1460
    Slider& slider = MakeSlider(object);
    Frame();
    float last = -1.0f;
    slider.onValueChanged.Subscribe([&](float v) { last = v; });
    PointerInput::Down(1, canvas->CanvasToScreen({710, 540}));
    PointerInput::DispatchQueued();
    EXPECT_NEAR(slider.value(), 0.25f, 1e-3f);
    PointerInput::Move(1, canvas->CanvasToScreen({1210, 560}));
    PointerInput::DispatchQueued();
    EXPECT_NEAR(last, 0.75f, 1e-3f);
    PointerInput::Move(1, canvas->CanvasToScreen({1800, 560}));
    PointerInput::DispatchQueued();
    EXPECT_FLOAT_EQ(slider.value(), 1.0f) << "dragging past the end clamps";
    PointerInput::Up(1, canvas->CanvasToScreen({1800, 560}));
    PointerInput::DispatchQueued();
    slider.SetValue(0.5f);
    EXPECT_FLOAT_EQ(slider.fillRect->WorldRect().max.x, 960.0f);
    EXPECT_FLOAT_EQ(slider.handleRect->WorldRect().center().x, 960.0f);
    slider.SetInteractable(false);
    PointerInput::Down(2, canvas->CanvasToScreen({460, 540}));
    PointerInput::DispatchQueued();
    PointerInput::Up(2, canvas->CanvasToScreen({460, 540}));
    PointerInput::DispatchQueued();
    EXPECT_FLOAT_EQ(slider.value(), 0.5f) << "a disabled slider ignores fingers";
}

TEST_F(WidgetArithmeticTest, ScrollNormalisedPositionMapsContentEdgesToTheViewport) {
    auto& view = MakeBox("View", canvas->transform(), {960, 540}, {1000, 300});   // x 460..1460
    view.AddComponent<RectMask>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    auto& content = SceneObject::Create("Content", &view.transform());
    auto& rect = content.AddComponent<RectTransform>();
    // Anchored to the view's left edge over its full height with a left pivot, so sizeDelta.x is
    // the content's width and a y of 0 means as tall as the view.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 1};
    rect.pivot = {0, 0.5f};
    rect.sizeDelta = {3000, 0};   // 2000 hidden
    scroll.content.Reset(&rect);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.0f);
    // The level list's arithmetic: 1.25 * 9 / 15 - 0.2 = 0.55.
    struct Case { float set, contentMin, readBack; };
    // The content's left edge is 460 - 2000 * position, so 0.55 puts it at 460 - 1100 = -640.
    // Positions outside 0..1 clamp and also read back clamped.
    const Case cases[] = {{0.55f, 460 - 1100, 0.55f}, {1.0f, 460 - 2000, 1.0f}, {0.0f, 460, 0.0f}, {1.7f, 460 - 2000, 1.0f},
                          {-3.0f, 460, 0.0f}};
    for (const auto& c : cases) {
        scroll.SetHorizontalNormalizedPosition(c.set);
        EXPECT_NEAR(rect.WorldRect().min.x, c.contentMin, 1e-3f) << c.set;
        EXPECT_NEAR(scroll.horizontalNormalizedPosition(), c.readBack, 1e-5f) << c.set;
    }
    // With 800 units in a 1000-unit view the hidden width is not positive, so there is no range to
    // divide by and the position has to read 0 whatever was set.
    rect.sizeDelta = {800, 0};   // content narrower than the view: nothing to scroll
    scroll.SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.0f);
}

TEST_F(WidgetArithmeticTest, ScrollDragMovesContentWithinBoundsAndCoastsAfterRelease) {
    double now = 0.0;
    Time::SetRealClock([&] { return now; });
    auto& view = MakeBox("View", canvas->transform(), {960, 540}, {1000, 300});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    auto& content = MakeBox("Content", view.transform(), {0, 0}, {3000, 300});
    auto& rect = *content.GetComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0.5f};
    rect.pivot = {0, 0.5f};
    rect.anchoredPosition = {0, 0};
    scroll.content.Reset(&rect);
    Frame();
    PointerInput::Down(1, canvas->CanvasToScreen({1200, 540}));
    PointerInput::DispatchQueued();
    for (int i = 1; i <= 10; ++i) {
        now += 1.0 / 60.0;
        PointerInput::Move(1, canvas->CanvasToScreen({1200.0f - 40.0f * i, 540}));
        PointerInput::DispatchQueued();
    }
    EXPECT_NEAR(rect.WorldRect().min.x, 460 - 400, 1e-3f) << "content follows the finger, none of the way lost";
    PointerInput::Up(1, canvas->CanvasToScreen({800, 540}));
    PointerInput::DispatchQueued();
    const float released = scroll.horizontalNormalizedPosition();
    EXPECT_LT(scroll.velocity().x, 0.0f);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_GT(scroll.horizontalNormalizedPosition(), released) << "inertia carries it on";
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_EQ(scroll.velocity(), glm::vec2(0.0f)) << "and it comes to rest";
    // A long fling to the right stops at the left end.
    PointerInput::Down(2, canvas->CanvasToScreen({600, 540}));
    PointerInput::DispatchQueued();
    for (int i = 1; i <= 20; ++i) {
        now += 1.0 / 60.0;
        PointerInput::Move(2, canvas->CanvasToScreen({600.0f + 200.0f * i, 540}));
        PointerInput::DispatchQueued();
    }
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(rect.WorldRect().min.x, 460.0f);
    PointerInput::Up(2, canvas->CanvasToScreen({4600, 540}));
    PointerInput::DispatchQueued();
    Time::SetRealClock(nullptr);
}

TEST_F(WidgetArithmeticTest, CanvasMatchesHeightAndRectanglesFollowAnchors) {
    struct Case { glm::vec2 screen; float scale; glm::vec2 canvasSize; };
    // The scale is screen height / 1080 and the canvas width is screen width / scale: 1280 / (2/3)
    // = 1920. A wider or narrower screen changes the canvas width only.
    const Case cases[] = {{{1920, 1080}, 1.0f, {1920, 1080}}, {{1280, 720}, 2.0f / 3.0f, {1920, 1080}},
                          {{2400, 1080}, 1.0f, {2400, 1080}}, {{1440, 1080}, 1.0f, {1440, 1080}}};
    auto& corner = SceneObject::Create("TopRight", &canvas->transform());
    auto& rect = corner.AddComponent<RectTransform>();
    // The box's top right corner sits 20 units in from the canvas corner, so on the 1440-wide
    // canvas its right edge is at 1420. No frame runs between resizing and reading, so rectangles
    // must follow the screen at once.
    rect.Place({1, 1}, {-20, -20}, {100, 50});
    for (const auto& c : cases) {
        UIScreen::SetDrawableSize(c.screen);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas->CanvasSize().x, c.canvasSize.x, 1e-2f);
        const CanvasRect r = rect.WorldRect();
        EXPECT_NEAR(r.max.x, c.canvasSize.x - 20, 1e-2f) << "pinned to the right edge";
        EXPECT_NEAR(r.max.y, 1080 - 20, 1e-2f);
    }
    UIScreen::Reset();
    rect.SetWidth(240);   // the text-scaling rule: width set, height kept
    EXPECT_FLOAT_EQ(rect.size().x, 240.0f);
    EXPECT_FLOAT_EQ(rect.size().y, 50.0f);
    // Scale shows in the world rectangle, 240 * 2 = 480, while size() stays in the object's own
    // units.
    corner.transform().SetLocalScale({2, 2, 1});
    EXPECT_FLOAT_EQ(rect.WorldRect().size().x, 480.0f);
    EXPECT_FLOAT_EQ(rect.size().x, 240.0f);
}

// Narrower than 4:3 the canvas keeps 1440 units of width and grows taller, so no layout made for
// 4:3 loses its sides; 4:3 and wider still match the height.
TEST_F(WidgetArithmeticTest, ANarrowScreenKeepsTheCanvasFourByThreeWide) {
    struct Case { glm::vec2 screen; glm::vec2 canvasSize; };
    const Case cases[] = {{{1440, 1080}, {1440, 1080}}, {{960, 720}, {1440, 1080}}, {{800, 600}, {1440, 1080}},
                          {{1280, 1024}, {1440, 1152}}, {{700, 900}, {1440, 1440 * 900.0f / 700.0f}}};
    auto& corner = SceneObject::Create("TopRight", &canvas->transform());
    auto& rect = corner.AddComponent<RectTransform>();
    rect.Place({1, 1}, {-20, -20}, {100, 50});
    for (const auto& c : cases) {
        UIScreen::SetDrawableSize(c.screen);
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        EXPECT_NEAR(canvas->CanvasSize().x, c.canvasSize.x, 1e-1f);
        EXPECT_NEAR(canvas->CanvasSize().y, c.canvasSize.y, 1e-1f);
        // The corner's widget lands inside the screen's pixels.
        const glm::vec2 pixel = canvas->CanvasToScreen(rect.WorldRect().max);
        EXPECT_NEAR(pixel.x, c.screen.x - 20 * canvas->scaleFactor(), 0.5f);
        EXPECT_NEAR(pixel.y, 20 * canvas->scaleFactor(), 0.5f);
    }
    UIScreen::Reset();
}

}  // namespace
}  // namespace engine
