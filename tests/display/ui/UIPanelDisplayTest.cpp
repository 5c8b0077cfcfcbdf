// The UI kit's panel drawn by the real renderer: the widgets show where their layout puts them,
// the half fill covers half its ring, and the scroll view clips its tiles to the viewport.
#include "display/render/DisplayFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RTLText.h"
#include "engine/ui/ScrollRect.h"
#include "app/sim/showcase/ShowcaseUIPanel.h"
#include "engine/ui/UIScreen.h"

namespace engine::testing {
namespace {

class UIPanelDisplayTest : public DisplayTest {
protected:
    static bool Orange(glm::ivec3 c) { return c.r > 200 && c.g > 90 && c.g < 190 && c.b < 90; }
    static bool Green(glm::ivec3 c) { return c.g > 150 && c.g > c.r + 60 && c.g > c.b + 40; }
    static bool Navy(glm::ivec3 c) { return c.r < 50 && c.g < 60 && c.b > c.r && c.b < 90; }
    static bool Gold(glm::ivec3 c) { return c.r > 180 && c.g > 140 && c.b < 150 && c.r > c.b + 60; }

    struct Layout {
        glm::vec4 panel;            // pixels: x0, y0, x1, y1
        glm::vec4 button, hold, ring, arabic, scroll;
    };
    static glm::vec4 PixelsOf(const Canvas& canvas, const Component& c) {
        const CanvasRect r = c.gameObject().GetComponent<RectTransform>()->WorldRect();
        const glm::vec2 a = canvas.CanvasToScreen(r.min), b = canvas.CanvasToScreen(r.max);
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    int Count(const ImageData& frame, glm::vec4 box, bool (*test)(glm::ivec3)) {
        int n = 0;
        for (int y = int(box.y) + 1; y < int(box.w) - 1; ++y)
            for (int x = int(box.x) + 1; x < int(box.z) - 1; ++x) n += test(Pixel(frame, x, y));
        return n;
    }
    static float Area(glm::vec4 box) { return (box.z - box.x) * (box.w - box.y); }
};

TEST_F(UIPanelDisplayTest, PanelWidgetsShowWhereTheLayoutPutsThem) {
    Layout layout{};
    ImageData frame = Render("ui_panel", [&] {
        UIScreen::SetDrawableSize({1280, 720});
        ShowcaseUIPanel panel = BuildShowcaseUIPanel();
        const float s = 720.0f / 1080.0f;
        layout.panel = {panel.panelRect.x * s, panel.panelRect.y * s, (panel.panelRect.x + panel.panelRect.z) * s,
                        (panel.panelRect.y + panel.panelRect.w) * s};
        layout.button = PixelsOf(*panel.canvas, *panel.button);
        layout.hold = PixelsOf(*panel.canvas, *panel.holdButton);
        layout.ring = PixelsOf(*panel.canvas, *panel.halfFilled);
        layout.arabic = PixelsOf(*panel.canvas, *panel.arabicLabel);
        layout.scroll = PixelsOf(*panel.canvas, *panel.scrollView);
    }, 3, 1280, 720);
    ASSERT_EQ(exitCode, 0);
    ASSERT_EQ(frame.width, 1280);

    // The panel card: navy inside its rectangle, something else just outside it.
    const glm::ivec2 inside(int(layout.panel.x) + 12, int(layout.panel.w) - 12);
    EXPECT_TRUE(Navy(Pixel(frame, inside.x, inside.y))) << "panel body";
    EXPECT_FALSE(Navy(Pixel(frame, int(layout.panel.x) - 30, inside.y))) << "left of the panel";
    EXPECT_GT(layout.panel.x, 880.0f);

    // The buttons fill their rectangles with their colours.
    EXPECT_GT(Count(frame, layout.button, Orange), Area(layout.button) * 0.6f);
    EXPECT_GT(Count(frame, layout.hold, Green), Area(layout.hold) * 0.6f);

    // The ring is filled clockwise from the top by half: its right band orange, its left band not
    // (the outer quarters, clear of the coin in the middle).
    const float quarter = (layout.ring.z - layout.ring.x) * 0.25f;
    glm::vec4 right = layout.ring, left = layout.ring;
    right.x = layout.ring.z - quarter;
    left.z = layout.ring.x + quarter;
    EXPECT_GT(Count(frame, right, Orange), Area(right) * 0.15f);
    EXPECT_LT(Count(frame, left, Orange), Area(left) * 0.02f);

    // The Arabic label's gold glyphs sit at the right of its rectangle (right-aligned).
    glm::vec4 arabicRight = layout.arabic, arabicLeft = layout.arabic;
    arabicRight.x = arabicLeft.z = layout.arabic.x + (layout.arabic.z - layout.arabic.x) * 0.3f;
    EXPECT_GT(Count(frame, arabicRight, Gold), 150);
    EXPECT_EQ(Count(frame, arabicLeft, Gold), 0);

    // The scroll view shows tiles inside the viewport, and none spill out past its left edge.
    EXPECT_GT(Count(frame, layout.scroll, Green), 200);
    glm::vec4 spill = layout.scroll;
    spill.z = layout.scroll.x - 2;
    spill.x = layout.scroll.x - 60;
    EXPECT_EQ(Count(frame, spill, Green), 0);
}

}  // namespace
}  // namespace engine::testing
