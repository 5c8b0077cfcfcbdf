#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"
#include "engine/render/WorldQuadRenderer.h"
#include "engine/store/ResourceStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RTLText.h"
#include "engine/ui/RectMask.h"
#include "unit/ui/UITestScene.h"

namespace engine {
namespace {

using namespace uitest;

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetUI();
        Log::ClearCaptured();
        UIScreen::SetDrawableSize({1280, 720});   // canvas 1920x1080 at scale 2/3
        canvas = &MakeCanvas();
    }
    // Collects a new list from the current state of the objects without stepping a frame, so a
    // test can change a property and call it again to see the effect.
    UIDrawList Build() {
        UIDrawList list;
        CanvasSystem::Get().BuildUIDrawList(list, 1280, 720);
        return list;
    }
    // Takes the smallest x and y over the four corners, so it doesn't depend on their order. With
    // y downwards, this is the top-left point.
    static glm::vec2 Min(const UIQuad& q) {
        return glm::min(glm::min(q.corners[0], q.corners[1]), glm::min(q.corners[2], q.corners[3]));
    }
    static glm::vec2 Max(const UIQuad& q) {
        return glm::max(glm::max(q.corners[0], q.corners[1]), glm::max(q.corners[2], q.corners[3]));
    }
    // Area of a quad drawn as two triangles (0,1,2) and (0,2,3).
    static float Area(const UIQuad& q) {
        // Half the absolute cross product, so the winding doesn't matter and a triangle with two
        // equal corners counts as nothing. In a 200x200 square each half gives 0.5 * 200 * 200 =
        // 20000.
        auto tri = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
            return 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        };
        return tri(q.corners[0], q.corners[1], q.corners[2]) + tri(q.corners[0], q.corners[2], q.corners[3]);
    }
    Canvas* canvas = nullptr;
};

TEST_F(DrawListTest, ImagesLandInDrawablePixelsInHierarchyOrder) {
    auto& panel = MakeBox("Panel", canvas->transform(), {480, 810}, {600, 300});   // top-left quarter
    panel.GetComponent<Image>()->color = {1, 0, 0, 1};
    auto& child = MakeBox("Child", panel.transform(), {0, 0}, {60, 30});
    // Anchored to the parent's top-right corner with no offset, so it moves with the panel and not
    // with the canvas.
    child.GetComponent<RectTransform>()->Place({1, 1}, {0, 0}, {60, 30});   // panel's top-right corner
    child.GetComponent<Image>()->color = {0, 1, 0, 1};
    auto& sibling = MakeBox("Later", canvas->transform(), {960, 540}, {30, 30});
    sibling.GetComponent<Image>()->color = {0, 0, 1, 1};
    UIDrawList list = Build();
    ASSERT_EQ(list.quads.size(), 3u);
    EXPECT_EQ(list.quads[0].color, glm::vec4(1, 0, 0, 1)) << "parent first";
    EXPECT_EQ(list.quads[1].color, glm::vec4(0, 1, 0, 1)) << "then its child";
    EXPECT_EQ(list.quads[2].color, glm::vec4(0, 0, 1, 1)) << "then the later sibling";
    // Panel: canvas x 180..780, y 660..960 -> pixels x 120..520, y (1080-960)*2/3=80 .. 280.
    EXPECT_NEAR(Min(list.quads[0]).x, 120, 1e-3);
    EXPECT_NEAR(Min(list.quads[0]).y, 80, 1e-3);
    EXPECT_NEAR(Max(list.quads[0]).x, 520, 1e-3);
    EXPECT_NEAR(Max(list.quads[0]).y, 280, 1e-3);
    // The child is 60 units or 40 pixels wide and lies inside the corner, so its left edge is at
    // 520 - 40.
    EXPECT_NEAR(Min(list.quads[1]).x, 480, 1e-3) << "child tucked into the panel's top-right corner";
    EXPECT_NEAR(Min(list.quads[1]).y, 80, 1e-3);
}

TEST_F(DrawListTest, FillsCoverTheirShareOfTheRectangle) {
    // In pixels this box covers x 540 to 740 and y 260 to 460, with its centre at (640, 360).
    auto& object = MakeBox("Fill", canvas->transform(), {960, 540}, {300, 300});
    Image& image = *object.GetComponent<Image>();
    image.type = Image::Type::Filled;
    struct Case { Image::FillMethod method; int origin; float amount; };
    const Case cases[] = {{Image::FillMethod::Horizontal, 0, 0.5f}, {Image::FillMethod::Horizontal, 1, 0.3f},
                          {Image::FillMethod::Vertical, 0, 0.8f},   {Image::FillMethod::Radial360, 0, 0.5f},
                          {Image::FillMethod::Radial360, 2, 0.125f}, {Image::FillMethod::Radial360, 1, 0.75f},
                          {Image::FillMethod::Radial360, 0, 1.0f},  {Image::FillMethod::Radial360, 3, 0.0f}};
    const float full = 200.0f * 200.0f;   // 300 units at 2/3
    for (const auto& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.SetFillAmount(c.amount);
        UIDrawList list = Build();
        float area = 0.0f;
        // A radial fill may need several quads. Their areas add up to the right share only if they
        // neither overlap nor leave gaps.
        for (const auto& q : list.quads) area += Area(q);
        // An eighth of a turn, for example, must cover 5000 of the 40000 pixels: the triangle from
        // the centre to half of one side, 0.5 * 100 * 100.
        EXPECT_NEAR(area / full, c.amount, 1e-3f) << int(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
    // A half radial fill from the bottom, clockwise, covers the left half (UVs follow the corners).
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = 0;
    image.SetFillAmount(0.5f);
    // The loop binds to a data member of the returned list, which keeps the whole temporary alive
    // until the loop ends. A getter returning a reference would not do so before C++23.
    for (const auto& q : Build().quads)
        for (int k = 0; k < 4; ++k) {
            EXPECT_LE(q.corners[k].x, 640.0f + 1e-3f);
            EXPECT_TRUE(q.hasCornerUVs);
            // The texture is cut, not squeezed: x 540 maps to 0 and the centre at 640 to 0.5, just
            // as in the full image.
            EXPECT_NEAR(q.UV(k).x, (q.corners[k].x - 540.0f) / 200.0f, 1e-4f);
        }
    // Amounts above 1 are clamped when they are set.
    image.SetFillAmount(7.0f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
}

TEST_F(DrawListTest, GroupsMaterialsAndMasksReachTheQuads) {
    auto& group = SceneObject::Create("Group", &canvas->transform());
    group.AddComponent<RectTransform>().Stretch();
    group.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& view = MakeBox("View", group.transform(), {960, 540}, {300, 300});
    // The mask sits on the same object as an image but cuts only what is below it: the clip starts
    // at quad 1, and the view's own quad 0 stays outside.
    view.AddComponent<RectMask>();
    view.GetComponent<Image>()->color.a = 0.5f;
    view.GetComponent<Image>()->material = UIMaterial::Greyscale();
    // Much wider than the view, so it sticks out on both sides and only the clip rectangle holds
    // it in.
    MakeBox("Inside", view.transform(), {0, 0}, {1000, 50});
    UIDrawList list = Build();
    ASSERT_EQ(list.quads.size(), 2u);
    EXPECT_FLOAT_EQ(list.quads[0].color.a, 0.25f) << "group alpha multiplies the image's";
    EXPECT_TRUE(list.quads[0].greyscale);
    EXPECT_FALSE(list.quads[1].greyscale);
    // The child has the group's 0.5 alone. The alpha and material of the parent's image belong to
    // that image and aren't passed down.
    EXPECT_FLOAT_EQ(list.quads[1].color.a, 0.5f);
    ASSERT_EQ(list.clips.size(), 1u);
    EXPECT_EQ(list.clips[0].first, 1u);
    EXPECT_EQ(list.clips[0].count, 1u);
    // The view is 300 units or 200 pixels wide around x 640, which gives 540 to 740.
    EXPECT_NEAR(list.clips[0].rect.min.x, 540, 1e-3);
    EXPECT_NEAR(list.clips[0].rect.max.x, 740, 1e-3);
    group.GetComponent<CanvasGroup>()->alpha = 0.0f;
    EXPECT_TRUE(Build().quads.empty()) << "an invisible group draws nothing";
}

TEST_F(DrawListTest, SpritesAreSlicedAndMissingOnesFallBackToBlank) {
    auto panel = SpriteLibrary::Get("UI/Panel");
    ASSERT_TRUE(panel->HasBorder());
    EXPECT_TRUE(TextureRegistry::Exists(panel->texture()));
    auto& object = MakeBox("Panel", canvas->transform(), {960, 540}, {600, 300});
    object.GetComponent<Image>()->SetSprite(panel);
    UIDrawList list = Build();
    EXPECT_EQ(list.quads.size(), 9u);
    for (const auto& q : list.quads) EXPECT_EQ(q.texture, panel->texture());
    // The kit's icons are real pictures: some pixels opaque, some clear.
    for (const char* name : {"UI/Lock", "UI/Unlock", "UI/Coin", "UI/Star", "UI/Button", "UI/Knob", "UI/Ring"}) {
        const ImageData& image = SpriteLibrary::Get(name)->image();
        int opaque = 0, clear = 0;
        for (size_t i = 3; i < image.pixels.size(); i += 4) {
            if (image.pixels[i] > 200) ++opaque;
            if (image.pixels[i] < 10) ++clear;
        }
        EXPECT_GT(opaque, 100) << name;
        EXPECT_GT(clear, 100) << name;
    }
    // The kit's sprites know their size before they are painted: the size the painted image has.
    for (const char* name : {"UI/Panel", "UI/PanelShadow", "UI/Button", "UI/Bar", "UI/Circle", "UI/Ring", "UI/Knob",
                             "UI/Lock", "UI/Unlock", "UI/Coin", "UI/Star", "UI/Arrow", "UI/White"}) {
        auto sprite = SpriteLibrary::Get(name);
        const glm::vec2 size = sprite->size();
        const ImageData& image = sprite->image();
        EXPECT_GT(image.width, 0) << name;
        EXPECT_EQ(size, glm::vec2(image.width, image.height)) << name;
        EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.width) * image.height * 4) << name;
    }
    auto missing = SpriteLibrary::Get("Sprites/NoSuchIcon");
    EXPECT_EQ(missing, SpriteLibrary::Blank());
    EXPECT_TRUE(Log::Contains("Sprite 'Sprites/NoSuchIcon' is missing"));
    const auto folder = std::filesystem::temp_directory_path() / "skarvelo-sprite-test";
    std::filesystem::create_directories(folder / "Sprites");
    std::ofstream(folder / "Sprites" / "Broken.png") << "\x89PNG but not really";
    ResourceStore::SetRoots({folder});
    EXPECT_EQ(SpriteLibrary::Get("Sprites/Broken"), SpriteLibrary::Blank());
    EXPECT_TRUE(Log::Contains("Sprite 'Sprites/Broken' is damaged"));
    ResourceStore::ResetRoots();
    std::filesystem::remove_all(folder);
    // A renderer reset drops textures; the sprite makes its texture again.
    TextureRegistry::Reset();
    EXPECT_TRUE(TextureRegistry::Exists(panel->texture()));
}

TEST_F(DrawListTest, LabelsDrawGlyphsInsideTheirRectangle) {
    auto& object = SceneObject::Create("Label", &canvas->transform());
    object.AddComponent<RectTransform>().Place({0, 0}, {960, 540}, {800, 100});
    // Makes (960, 540) the centre of the label, which the pixel bounds below rely on.
    object.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    Text& label = object.AddComponent<Text>();
    label.SetText("Ready 123");
    label.SetFontSize(60);
    label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label.color = {1, 1, 0, 1};
    UIDrawList list = Build();
    // "Ready 123" has nine characters, and the space draws nothing.
    ASSERT_EQ(list.quads.size(), 8u) << "one quad per visible glyph";
    for (const auto& q : list.quads) {
        EXPECT_TRUE(q.alphaOnlyTexture);
        EXPECT_EQ(q.color, glm::vec4(1, 1, 0, 1));
        // Half of 800 units is 266.7 pixels, so x must stay within 373.3 to 906.7; half of the
        // height is 33.3 pixels around 360. One extra pixel is allowed on each side.
        EXPECT_GE(Min(q).x, 640 - 800 / 3.0f - 1);
        EXPECT_LE(Max(q).x, 640 + 800 / 3.0f + 1);
        EXPECT_GE(Min(q).y, 360 - 50 / 1.5f - 1);
        EXPECT_LE(Max(q).y, 360 + 50 / 1.5f + 1);
    }
    EXPECT_LT(Min(list.quads.front()).x, Min(list.quads.back()).x) << "Latin reads left to right";
}

TEST_F(DrawListTest, RightToLeftLabelOptionsApplyAtRebuild) {
    auto& object = SceneObject::Create("Label", &canvas->transform());
    object.AddComponent<RectTransform>().Place({0, 0}, {960, 540}, {1600, 120});
    RTLText& label = object.AddComponent<RTLText>();
    label.SetFont(FontLibrary::Load(FontLibrary::kArabicFont));
    label.SetFontSize(48);
    label.SetText("Score 12!");
    EXPECT_FALSE(label.isRightToLeft()) << "no right-to-left letters and not forced";
    // Where a glyph lies in its texture tells which glyph it is, so comparing this value later
    // shows whether a different character has moved to the front.
    const glm::vec2 naturalFirst = Build().quads.front().uvMin;   // the leftmost glyph: 'S'
    label.forceShaping = true;
    EXPECT_FALSE(label.isRightToLeft()) << "options wait for Rebuild";
    label.Rebuild();
    EXPECT_TRUE(label.isRightToLeft());
    UIDrawList forced = Build();
    // Forced right to left, the trailing '!' moves to the left of "Score".
    EXPECT_NE(forced.quads.front().uvMin, naturalFirst);
    // Nine characters less the space; reordering must not lose or add a glyph.
    EXPECT_EQ(forced.quads.size(), 8u);
    label.forceShaping = false;
    label.keepDigits = false;
    // Setting the text also lays it out again, so the two options changed above need no separate
    // Rebuild.
    label.SetText("المرحلة 12");
    EXPECT_TRUE(label.isRightToLeft()) << "Arabic letters turn it on by themselves";
    auto withIndic = Build().quads.size();
    // An exact count would tie the test to the font, since Arabic letters may merge into
    // ligatures.
    EXPECT_GT(withIndic, 0u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A label without a canvas lays out its glyphs in its object's own space, with y upwards, and
// centres them on the origin.
TEST(WorldTextTest, WorldLabelMakesYUpQuadsCentredOnItsObject) {
    uitest::ResetUI();
    auto& object = SceneObject::Create("Sign");
    AdvancedTextWorld& label = object.AddComponent<AdvancedTextWorld>();
    label.SetFontSize(1.0f);   // one unit per em
    label.SetText("GO 1");
    label.color = {0, 1, 0, 1};
    const WorldQuadList& quads = label.quads();
    ASSERT_EQ(quads.quads.size(), 3u);
    // Starts beyond any real corner, so the first quad sets both bounds.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const auto& q : quads.quads) {
        EXPECT_GT(q.corners[0].y, q.corners[3].y) << "top above bottom";
        EXPECT_LT(q.corners[0].x, q.corners[1].x);
        EXPECT_EQ(q.color, glm::vec4(0, 1, 0, 1));
        EXPECT_TRUE(q.alphaOnlyTexture);
        for (const auto& c : q.corners) {
            low = glm::min(low, c);
            high = glm::max(high, c);
        }
    }
    // The sum of the two edges is twice the centre, so 0.3 lets the middle be off by 0.15 units.
    // Glyph shapes don't fill their advance widths evenly, so an exact zero can't be expected.
    EXPECT_NEAR(low.x + high.x, 0.0f, 0.3f) << "centred across";
    EXPECT_LT(high.x - low.x, 3.0f);
    EXPECT_GT(high.x - low.x, 1.5f);
    // Found through the shared interface, as the localised labels look it up.
    EXPECT_EQ(object.GetComponent<AdvancedText>(), static_cast<AdvancedText*>(&label));
}

// The world label reaches the renderer through a quad renderer on its object: the text of this
// frame is what is drawn, a second label form reuses the renderer, and a disabled label draws
// nothing.
TEST(WorldTextTest, WorldLabelFeedsItsObjectsQuadRendererEachFrame) {
    uitest::ResetUI();
    auto& object = SceneObject::Create("Sign");
    auto& existing = object.AddComponent<WorldQuadRenderer>();
    AdvancedTextWorld& label = object.AddComponent<AdvancedTextWorld>();
    // The renderer was added before the label, so the label must take that one; a second would
    // draw the text twice.
    ASSERT_EQ(label.quadRenderer(), &existing);
    ASSERT_EQ(object.GetComponents<WorldQuadRenderer>().size(), 1u);
    label.SetFontSize(1.0f);
    label.SetText("GO 1");
    // The quads are handed over during the frame, so the renderer has to be read after a step, not
    // straight after SetText.
    Runtime::Get().StepFrame(1.0f / 60.0f);
    EXPECT_EQ(existing.quads.quads.size(), 3u);

    label.SetText("FINISH");
    Runtime::Get().StepFrame(1.0f / 60.0f);
    // Six letters replace the earlier three glyphs; if they were appended, there would be nine.
    ASSERT_EQ(existing.quads.quads.size(), 6u);
    EXPECT_EQ(existing.quads.quads[0].texture, label.quads().quads[0].texture);

    label.SetEnabled(false);
    Runtime::Get().StepFrame(1.0f / 60.0f);
    // Disabling has to empty the renderer as well, or the last text would stay on screen.
    EXPECT_TRUE(existing.quads.quads.empty());

    auto& bare = SceneObject::Create("Bare sign");
    // With no renderer on the object, the label adds one to that same object itself.
    AdvancedTextWorld& added = bare.AddComponent<AdvancedTextWorld>();
    ASSERT_NE(added.quadRenderer(), nullptr);
    EXPECT_EQ(&added.quadRenderer()->gameObject(), &bare);
}

}  // namespace
}  // namespace engine
