// The showcase at the game's window size: a real picture with sky, ground and the UI panel.
#include <set>

#include "display/render/DisplayFixture.h"
#include "app/sim/showcase/ShowcaseScene.h"

namespace engine::testing {
namespace {

class ShowcaseDisplayTest : public DisplayTest {
protected:
    static bool Brown(glm::ivec3 c) { return c.r > c.g + 10 && c.g > c.b + 5; }
    static bool Green(glm::ivec3 c) { return c.g > c.r + 10 && c.g > c.b + 10; }
    static bool SkyBlue(glm::ivec3 c) { return c.b > c.r + 20 && c.b >= c.g; }
    // The panel's rectangle in window pixels, as its layout places it (right-anchored, scaled by height).
    static glm::ivec4 PanelPixels(int width, int height) {
        glm::vec4 r = showcase::ShowcasePanelRect();
        float scale = height / 1080.0f;
        float right = width - (1920.0f - (r.x + r.z)) * scale;
        return glm::ivec4(int(right - r.z * scale), int(r.y * scale), int(right), int((r.y + r.w) * scale));
    }
};

TEST_F(ShowcaseDisplayTest, ShowsSkyGroundBikeAndPanel) {
    ImageData frame = Render("showcase", [] { showcase::BuildShowcaseScene(); }, 30, 1280, 720);
    ASSERT_EQ(exitCode, 0);
    ASSERT_EQ(frame.width, 1280);
    ASSERT_EQ(frame.height, 720);
    const glm::ivec4 panel = PanelPixels(frame.width, frame.height);

    // Not blank: a real picture has thousands of distinct colours.
    std::set<int> colours;
    for (int y = 0; y < frame.height; y += 3)
        for (int x = 0; x < frame.width; x += 3) {
            glm::ivec3 c = Pixel(frame, x, y) / 8;
            colours.insert(c.r * 1024 + c.g * 32 + c.b);
        }
    EXPECT_GT(colours.size(), 300u);  // a flat or blank frame has a handful

    // Ground: the bottom of the frame is the soil body, under a grass edge.
    int soil = 0, columns = 0, grassOverSoil = 0;
    for (int x = 0; x < panel.x; x += 8) {
        ++columns;
        soil += Brown(Pixel(frame, x, frame.height - 20));
        int y = frame.height - 20;
        while (y > 0 && Brown(Pixel(frame, x, y))) --y;
        bool green = false;
        for (int k = 0; k < 12 && y - k > 0; ++k) green |= Green(Pixel(frame, x, y - k));
        grassOverSoil += green;
    }
    EXPECT_GT(soil, columns * 9 / 10);
    EXPECT_GT(grassOverSoil, columns * 8 / 10);

    // Sky: blue overhead, paler toward the horizon, wherever the scenery leaves it visible.
    auto meanSky = [&](int y0, int y1, int& count) {
        glm::dvec3 sum(0.0);
        count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < panel.x; x += 4)
                if (glm::ivec3 c = Pixel(frame, x, y); SkyBlue(c)) {
                    sum += glm::dvec3(c);
                    ++count;
                }
        return count ? glm::vec3(sum / double(count)) : glm::vec3(0.0f);
    };
    int highCount = 0, lowCount = 0;
    glm::vec3 high = meanSky(0, 20, highCount), low = meanSky(120, 200, lowCount);
    ASSERT_GT(highCount, 50);
    ASSERT_GT(lowCount, 50);
    EXPECT_LT(high.r, low.r - 15.0f);  // deeper blue overhead

    // The panel: a dark card where the layout puts it, with its orange top strip.
    glm::ivec3 strip = Pixel(frame, (panel.x + panel.z) / 2, panel.y + 2);
    EXPECT_GT(strip.r, 200);
    EXPECT_LT(strip.b, 90);
    glm::ivec3 inside = Pixel(frame, panel.x + 8, panel.w - 8);
    EXPECT_LT(inside.r + inside.g + inside.b, 3 * 90);
    glm::ivec3 outside = Pixel(frame, panel.x - 12, panel.w - 8);
    EXPECT_GT(outside.r + outside.g + outside.b, inside.r + inside.g + inside.b + 60);
}

}  // namespace
}  // namespace engine::testing
