#include <gtest/gtest.h>

#include "engine/ui/RTLText.h"
#include "engine/ui/ScrollRect.h"
#include "app/sim/showcase/ShowcaseUIPanel.h"
#include "engine/ui/Slider.h"
#include "unit/ui/UITestScene.h"

namespace engine {
namespace {

class ShowcasePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::ResetUI();
        // The size is set before the panel is built and the first frame runs, so both already see
        // the 720-pixel height.
        UIScreen::SetDrawableSize({1280, 720});
        panel = BuildShowcaseUIPanel();
        Runtime::Get().StepFrame(1.0f / 60.0f);
    }
    glm::vec2 CenterOnScreen(Component& c) {
        return panel.canvas->CanvasToScreen(c.gameObject().GetComponent<RectTransform>()->WorldRect().center());
    }
    ShowcaseUIPanel panel;
};

TEST_F(ShowcasePanelTest, PanelSitsAtItsRectangleAndEveryWidgetIsInside) {
    UIDrawList list;
    CanvasSystem::Get().BuildUIDrawList(list, 1280, 720);
    ASSERT_FALSE(list.quads.empty());
    // Canvas units shrink by 720 / 1080 = 2/3, so a panel edge at 300 units falls on pixel 200.
    // The rectangle holds x, y, width and height, and its y is scaled without a flip because it
    // counts down from the top, as screen points do.
    const float s = 720.0f / 1080.0f;
    const glm::vec2 min{(panel.panelRect.x) * s, panel.panelRect.y * s};
    const glm::vec2 max{(panel.panelRect.x + panel.panelRect.z) * s, (panel.panelRect.y + panel.panelRect.w) * s};
    for (Component* widget : std::initializer_list<Component*>{panel.button, panel.holdButton, panel.slider, panel.scrollView,
                                                               panel.halfFilled, panel.englishLabel, panel.arabicLabel}) {
        const glm::vec2 c = CenterOnScreen(*widget);
        EXPECT_TRUE(c.x > min.x && c.x < max.x && c.y > min.y && c.y < max.y) << widget->gameObject().name();
    }
    EXPECT_FLOAT_EQ(panel.halfFilled->fillAmount(), 0.5f);
    EXPECT_TRUE(panel.arabicLabel->isRightToLeft());
    EXPECT_GT(panel.scrollView->horizontalNormalizedPosition(), 0.0f);
}

TEST_F(ShowcasePanelTest, HoldButtonAndSliderAnswerFingers) {
    int held = 0;
    panel.holdButton->onPress.Subscribe([&] { ++held; });
    panel.holdButton->onRelease.Subscribe([&] { --held; });
    const glm::vec2 hold = CenterOnScreen(*panel.holdButton);
    PointerInput::Down(1, hold);
    PointerInput::DispatchQueued();
    EXPECT_EQ(held, 1);
    const glm::vec2 slider = CenterOnScreen(*panel.slider);
    PointerInput::Down(2, slider);   // a second finger works the slider meanwhile
    PointerInput::DispatchQueued();
    EXPECT_NEAR(panel.slider->value(), 0.5f, 0.02f);
    PointerInput::Up(2, slider);
    PointerInput::DispatchQueued();
    PointerInput::Up(1, hold);
    PointerInput::DispatchQueued();
    EXPECT_EQ(held, 0);
}

}  // namespace
}  // namespace engine
