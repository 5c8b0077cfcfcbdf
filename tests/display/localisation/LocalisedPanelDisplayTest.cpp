// A victory panel of localised labels drawn in a real window, in English and in Arabic, saved as
// PNGs. The Arabic one must come out right to left, joined, in the Arabic font and larger.
#include <gtest/gtest.h>

#include "tests/display/render/DisplayFixture.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "engine/core/SceneObject.h"
#include "app/AppLoop.h"
#include "engine/render/ImageFile.h"
#include "engine/render/UIDrawListProvider.h"
#include "engine/text/TextShaper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/composition/ProcessState.h"
#include "game/localisation/LocalisedUIText.h"
#include "game/localisation/LocalizationIgnore.h"
#include "game/localisation/QLocalization.h"
#include "BuildPaths.h"

namespace {

using namespace Localisationw::Scripts;

// Checks translated labels in two ways: through the live text components, and through the pixels
// of the saved frame. Render sets the language, runs the app loop for three frames with BuildPanel
// as its start step, and hands the panel to a check function while its objects exist. The check
// compares words, sizes, font and direction, and copies the title's rectangle out as plain
// numbers, because the panel's pointers belong to that run. The test then counts glyph pixels
// inside those rectangles in both pictures.
constexpr int kWidth = 640, kHeight = 360;

// Borrowed pointers to components that belong to the scene objects made in BuildPanel. Use them
// only during the run, as the check in Render does. A null title means that the panel has not been
// built yet.
struct Panel {
    engine::Canvas* canvas = nullptr;
    engine::RTLText* title = nullptr;
    std::vector<engine::RTLText*> rows;
    engine::Text* button = nullptr;
};

// Label is the text component to add, plain Text or RTLText. Position and size are in canvas units
// around the parent's centre, and the text may be a key that another component translates later.
template <class Label>
Label& AddLabel(engine::Transform& parent, const char* name, const std::string& text, glm::vec2 at, glm::vec2 size,
                float fontSize) {
    auto& object = engine::SceneObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, at, size);
    auto& label = object.AddComponent<Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::HorizontalAlignment::Center);
    return label;
}

// The key goes in as the label's text, for QLocalization to translate. fontSize is the size for
// English; arabicScale applies to Arabic only, so 90 with 1.2 becomes 108 there. Scale and font
// are set after AddComponent returns, so a translation made inside that call would miss them.
engine::RTLText& AddLocalised(engine::Transform& parent, const char* name, const char* key, glm::vec2 at,
                              glm::vec2 size, float fontSize, float arabicScale) {
    auto& label = AddLabel<engine::RTLText>(parent, name, key, at, size, fontSize);
    auto& q = label.gameObject().AddComponent<QLocalization>();
    q._arabicScale = arabicScale;
    q._arabicFont = engine::FontLibrary::Load(engine::FontLibrary::kArabicFont);
    return label;
}

// Built the way a scene would author it: the labels hold their keys, the components translate.
Panel BuildPanel() {
    Panel panel;
    auto& root = engine::SceneObject::Create("Canvas");
    panel.canvas = &root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::RectTransform>();
    auto& backdrop = engine::SceneObject::Create("Backdrop", &root.transform());
    backdrop.AddComponent<engine::RectTransform>().Stretch();
    backdrop.AddComponent<engine::Image>().color = {0.10f, 0.14f, 0.22f, 1.0f};
    auto& card = engine::SceneObject::Create("VictoryHUD", &root.transform());
    card.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {1100, 900});
    card.AddComponent<engine::Image>().color = {0.93f, 0.55f, 0.12f, 1.0f};
    auto& t = card.transform();

    panel.title = &AddLocalised(t, "Title", "LEVEL COMPLETE", {0, 330}, {1000, 140}, 90, 1.2f);
    const char* rows[] = {"TIME LEFT", "LEVEL BONUS", "STUNTS", "TOTAL"};
    const char* values[] = {"00:42", "1000", "250", "1250"};
    for (int i = 0; i < 4; ++i) {
        // The rows step down by 110 units, at y = 170, 60, -50 and -160. A key label spans x from
        // -480 to 80 and its value from 170 to 470, so the columns do not overlap.
        float y = 170.0f - i * 110.0f;
        panel.rows.push_back(&AddLocalised(t, rows[i], rows[i], {-200, y}, {560, 100}, 56, 1.2f));
        auto& value = AddLabel<engine::Text>(t, "Value", values[i], {320, y}, {300, 100}, 56);
        value.gameObject().AddComponent<LocalizationIgnore>();
    }
    // A plain Text with LocalisedUIText, so that the test covers this way of translating as well
    // as QLocalization.
    panel.button = &AddLabel<engine::Text>(t, "NextLevel", "NEXT LEVEL", {0, -340}, {700, 120}, 64);
    panel.button->gameObject().AddComponent<LocalisedUIText>();
    return panel;
}

// Set-up and tear-down come from the shared display fixture.
class LocalisedPanelDisplayTest : public engine::testing::DisplayTest {
protected:

    // Draws the panel in `language` and returns the saved frame; `check` runs while the labels live.
    engine::ImageData Render(GameLanguage language, const std::string& file, std::function<void(Panel&)> check) {
        // The language has to be chosen and loaded before the run starts, because the labels are
        // created and translated inside it.
        Localisation::CurrentLanguage = language;
        Localisation::LoadLanguage();
        Panel panel;
        engine::AppOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.vsync = false;
        options.frames = 3;
        options.fixedDelta = 1.0f / 60.0f;
        options.screenshotPath = std::string(SKARVELO_TEST_OUTPUT_DIR) + "/localisation/" + file;
        options.onStarted = [&] { panel = BuildPanel(); };
        // The check waits for a finished frame, then runs once: clearing it makes the later frames
        // skip it. Capturing locals by reference works because they outlive the call to Run.
        options.onFrameDone = [&](double) {
            if (check && panel.title) {
                check(panel);
                check = nullptr;
            }
        };
        // EXPECT and not ASSERT, since a fatal assertion needs a void function and this one
        // returns the image.
        EXPECT_EQ(engine::AppLoop::Run(options), 0);
        bool ok = false;
        engine::ImageData image = engine::ImageFile::LoadPng(options.screenshotPath, &ok);
        EXPECT_TRUE(ok) << options.screenshotPath;
        return image;
    }

    static glm::ivec3 Pixel(const engine::ImageData& image, int x, int y) {
        // Assumes four bytes per pixel: at 640 wide, pixel (145, 60) starts at byte (60 * 640 +
        // 145) * 4 = 154180. The point must lie inside the picture.
        const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // The label's rectangle in window pixels (x0, y0, x1, y1), while its panel lives.
    static glm::ivec4 PixelRect(const engine::Canvas& canvas, const engine::RectTransform& rect) {
        engine::CanvasRect r = rect.WorldRect();
        glm::vec2 a = canvas.CanvasToScreen(r.min), b = canvas.CanvasToScreen(r.max);
        // The corners are sorted again after the conversion, because a flip of the y axis between
        // canvas and window would swap top and bottom.
        return {int(std::min(a.x, b.x)), int(std::min(a.y, b.y)), int(std::max(a.x, b.x)), int(std::max(a.y, b.y))};
    }
    // Bright pixels (white words over the orange card) inside a rectangle.
    static int GlyphPixels(const engine::ImageData& image, glm::ivec4 r) {
        int count = 0;
        // The right and bottom edges are excluded, and the rectangle is cut to the picture so that
        // a label partly off screen causes no read outside it.
        for (int y = std::max(r.y, 0); y < std::min(r.w, image.height); ++y)
            for (int x = std::max(r.x, 0); x < std::min(r.z, image.width); ++x) {
                glm::ivec3 c = Pixel(image, x, y);
                // All three channels must be bright. The card's orange is about (237, 140, 31), so
                // it fails on green and blue.
                count += c.r > 200 && c.g > 200 && c.b > 200;
            }
        return count;
    }
};

TEST_F(LocalisedPanelDisplayTest, EnglishAndArabicPanelsAreDrawnWithTheirWords) {
    // Zero rectangles hold no pixels, so if a check never ran, the glyph counts at the end would
    // fail.
    glm::ivec4 englishTitle{0}, arabicTitleRect{0};
    engine::ImageData english = Render(GameLanguage::English, "panel_english.png", [&](Panel& p) {
        EXPECT_EQ(p.title->text(), "Level complete!");
        EXPECT_EQ(p.button->text(), "Next level");
        EXPECT_FLOAT_EQ(p.title->fontSize(), 90.0f);
        EXPECT_FALSE(p.title->isRightToLeft());
        englishTitle = PixelRect(*p.canvas, p.title->rectTransform());
    });
    ASSERT_EQ(english.width, kWidth);

    std::string arabicTitle;
    engine::ImageData arabic = Render(GameLanguage::Arabic, "panel_arabic.png", [&](Panel& p) {
        arabicTitle = p.title->text();
        EXPECT_EQ(arabicTitle, "اكتملت المرحلة!");
        EXPECT_EQ(p.button->text(), "المرحلة التالية");
        EXPECT_FLOAT_EQ(p.title->fontSize(), 108.0f);
        EXPECT_EQ(p.title->font()->name, engine::FontLibrary::kArabicFont);
        EXPECT_TRUE(p.title->isRightToLeft());
        arabicTitleRect = PixelRect(*p.canvas, p.title->rectTransform());
        for (auto* row : p.rows) EXPECT_TRUE(row->isRightToLeft()) << row->text();

        // Right to left: the first letter of the text is drawn rightmost.
        const engine::TextLayout& layout = p.title->Layout({1000, 140}, 1.0f);
        // front() needs at least one quad. A fatal assertion leaves only this lambda; the test
        // itself goes on.
        ASSERT_FALSE(layout.quads.empty());
        // The lowest cluster marks the start of the text and the highest its end, whatever order
        // the quads are stored in.
        const engine::GlyphQuad* first = &layout.quads.front();
        const engine::GlyphQuad* last = &layout.quads.front();
        for (const auto& q : layout.quads) {
            if (q.cluster < first->cluster) first = &q;
            if (q.cluster > last->cluster) last = &q;
        }
        EXPECT_GT(first->min.x, last->min.x);
    });
    ASSERT_EQ(arabic.width, kWidth);

    // Joined: in the word, letters take their connected forms, not the isolated ones.
    auto font = engine::FontLibrary::Load(engine::FontLibrary::kArabicFont);
    engine::ShapingOptions options;
    options.direction = engine::TextDirection::RightToLeft;
    engine::ShapedText word = engine::ShapeText("المرحلة", *font, options);
    // Glyph ids are compared, not characters: the same letter gets a different glyph when it
    // connects to a neighbour.
    std::set<uint32_t> joined, isolated;
    for (auto& line : word.lines)
        for (auto& g : line.glyphs) joined.insert(g.glyph);
    for (const char* letter : {"ا", "ل", "م", "ر", "ح", "ة"}) {
        engine::ShapedText alone = engine::ShapeText(letter, *font, options);
        for (auto& line : alone.lines)
            for (auto& g : line.glyphs) isolated.insert(g.glyph);
    }
    size_t shared = 0;
    // Some overlap is normal, since the leading alef does not connect to the letter after it. One
    // glyph outside the isolated set is enough to pass.
    for (uint32_t g : joined) shared += isolated.contains(g);
    EXPECT_LT(shared, joined.size()) << "no letter took a joined form";

    // Both pictures show the card and white words on it, and the words differ between them.
    size_t differing = 0;
    // Every second pixel each way gives 320 * 180 = 57600 samples, of which more than 500 must
    // differ.
    for (int y = 0; y < kHeight; y += 2)
        for (int x = 0; x < kWidth; x += 2) differing += Pixel(english, x, y) != Pixel(arabic, x, y);
    EXPECT_GT(differing, 500u);
    for (const engine::ImageData* image : {&english, &arabic}) {
        // A spot near the card's upper left corner, left of the title's words, so it shows bare
        // orange in both languages.
        glm::ivec3 card = Pixel(*image, 145, 60);
        EXPECT_GT(card.r, 200);
        EXPECT_LT(card.b, 80);
    }
    EXPECT_GT(GlyphPixels(english, englishTitle), 200);
    EXPECT_GT(GlyphPixels(arabic, arabicTitleRect), 200);
}

}  // namespace
