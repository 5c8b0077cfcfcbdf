// The renderer's basic promises, each shown by a tiny scene.
#include <functional>
#include <memory>

#include "display/render/DisplayFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Curtain.h"
#include "engine/render/DropShadow.h"
#include "engine/render/TerrainStrip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

class RendererDisplayTest : public DisplayTest {};

void AddCamera() {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.transform().SetPosition({0, 0, -10});
    camera.AddComponent<Camera>();
}

SceneObject& AddBox(glm::vec3 at, glm::vec4 color, Shading shading = Shading::Unlit) {
    SceneObject& box = SceneObject::Create("Box");
    box.transform().SetPosition(at);
    auto material = std::make_shared<Material>("Box", color);
    material->shading = shading;
    box.AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshShapes::Box({2, 2, 2})), material);
    return box;
}

// A red box at +x must show on the right, a green one at +y at the top: nothing is mirrored.
TEST_F(RendererDisplayTest, WorldAxesShowTheRightWayRound) {
    ImageData frame = Render("axes", [] {
        AddCamera();
        AddBox({4, 0, 0}, {1, 0, 0, 1});
        AddBox({0, 2.5f, 0}, {0, 1, 0, 1});
    });
    ASSERT_EQ(exitCode, 0);
    ASSERT_EQ(frame.width, 320);
    glm::ivec3 right = Pixel(frame, 160 + 60, 90), top = Pixel(frame, 160, 90 - 40), left = Pixel(frame, 160 - 60, 90);
    EXPECT_EQ(right, glm::ivec3(255, 0, 0));
    EXPECT_EQ(top, glm::ivec3(0, 255, 0));
    EXPECT_NE(left, glm::ivec3(255, 0, 0));  // sky there
}

// Boxes are lit: the face toward the camera and the top face catch different light, and a box
// nearer the camera hides one behind it.
TEST_F(RendererDisplayTest, LightingShadesFacesAndDepthHidesWhatIsBehind) {
    ImageData frame = Render("lit", [] {
        SceneObject& camera = SceneObject::Create("Camera");
        camera.transform().SetPosition({0, 4, -10});
        camera.transform().SetEulerAngles({20, 0, 0});
        camera.AddComponent<Camera>();
        AddBox({0, 0, 0}, {0.8f, 0.8f, 0.8f, 1}, Shading::Lit);
        // Farther along the same line of sight: smaller on screen, so wholly hidden by the first.
        AddBox({0, -1.47f, 5.04f}, {0, 0, 1, 1});
    });
    ASSERT_EQ(exitCode, 0);
    // Find the grey box's front face (below the centre) and its top (above).
    glm::ivec3 front = Pixel(frame, 160, 112), topFace = Pixel(frame, 160, 78);
    EXPECT_NE(front, topFace);
    EXPECT_GT(front.r, 40);
    EXPECT_NEAR(front.r, front.b, 40);  // grey, not the blue box
    EXPECT_NEAR(topFace.r, topFace.b, 40);
    int blue = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) blue += Pixel(frame, x, y) == glm::ivec3(0, 0, 255);
    EXPECT_EQ(blue, 0);
}

TEST_F(RendererDisplayTest, SkyIsAGradientFromZenithToHorizon) {
    ImageData frame = Render("sky", [] {
        SceneObject& camera = SceneObject::Create("Camera");
        camera.transform().SetEulerAngles({-20, 0, 0});  // looking up a little
        camera.AddComponent<Camera>();
        RenderSettings::SetSkybox(Material::Sky("Test Sky", {0, 0, 1}, {1, 1, 1}, {0, 0, 0}));
    });
    ASSERT_EQ(exitCode, 0);
    glm::ivec3 high = Pixel(frame, 160, 2), low = Pixel(frame, 160, 177);
    EXPECT_GT(high.b, 200);
    EXPECT_LT(high.r, low.r - 60);  // bluer overhead, whiter toward the horizon
}

// UI quads land at their canvas pixels, textures upload lazily (RGBA and glyph coverage), the
// greyscale look drops colour and a clip range cuts a quad off.
TEST_F(RendererDisplayTest, UIListsDrawTexturedClippedQuadsOnTop) {
    struct Provider : UIDrawListProvider {
        TextureId rgba = 0, coverage = 0;
        void BuildUIDrawList(UIDrawList& out, int w, int h) override {
            auto quad = [&](glm::vec2 a, glm::vec2 b, glm::vec4 c, TextureId t) {
                UIQuad q;
                q.corners[0] = a;
                q.corners[1] = {b.x, a.y};
                q.corners[2] = b;
                q.corners[3] = {a.x, b.y};
                q.color = c;
                q.texture = t;
                out.quads.push_back(q);
                return &out.quads.back();
            };
            quad({10, 10}, {50, 50}, {1, 1, 1, 1}, rgba);                          // texture as is
            quad({60, 10}, {100, 50}, {1, 1, 0, 1}, coverage)->alphaOnlyTexture = true;  // yellow glyph
            quad({110, 10}, {150, 50}, {1, 1, 1, 1}, rgba)->greyscale = true;
            quad({160, 10}, {240, 50}, {0, 0, 1, 1}, 0);                           // clipped at x = 200
            out.clips.push_back({3, 1, UIClip{{0, 0}, {200, float(h)}}});
        }
    } provider;
    ImageData frame = Render("ui", [&] {
        provider.rgba = TextureRegistry::Create(ImageData{1, 1, 4, {200, 30, 30, 255}});
        provider.coverage = TextureRegistry::Create(ImageData{1, 1, 1, {255}});
        UIDrawListProviders::Add(&provider);
    });
    ASSERT_EQ(exitCode, 0);
    EXPECT_EQ(Pixel(frame, 30, 30), glm::ivec3(200, 30, 30));
    EXPECT_EQ(Pixel(frame, 80, 30), glm::ivec3(255, 255, 0));
    glm::ivec3 grey = Pixel(frame, 130, 30);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    EXPECT_EQ(Pixel(frame, 190, 30), glm::ivec3(0, 0, 255));
    EXPECT_NE(Pixel(frame, 220, 30), glm::ivec3(0, 0, 255));  // beyond the clip
    EXPECT_NE(Pixel(frame, 30, 100), glm::ivec3(200, 30, 30));  // and nothing where no quad is
}

// A texture that can be drawn again keeps no pixels once uploaded, and a new GL context gets it
// drawn again rather than blank.
TEST_F(RendererDisplayTest, ADrawableTextureDropsItsPixelsOnceUploadedAndIsDrawnAgainForANewContext) {
    struct Provider : UIDrawListProvider {
        TextureId texture = 0;
        void BuildUIDrawList(UIDrawList& out, int, int) override {
            UIQuad q;
            q.corners[0] = {10, 10};
            q.corners[1] = {50, 10};
            q.corners[2] = {50, 50};
            q.corners[3] = {10, 50};
            q.color = glm::vec4(1.0f);
            q.texture = texture;
            out.quads.push_back(q);
        }
    } provider;
    int drawn = 0;
    auto draw = [&drawn] {
        ++drawn;
        ImageData image{2, 2, 4, {}};
        for (int i = 0; i < 4; ++i) image.pixels.insert(image.pixels.end(), {40, 160, 220, 255});
        return image;
    };
    ImageData first = Render("drawable-texture", [&] {
        provider.texture = TextureRegistry::Create(draw);
        UIDrawListProviders::Add(&provider);
    });
    ASSERT_EQ(exitCode, 0);
    EXPECT_EQ(Pixel(first, 30, 30), glm::ivec3(40, 160, 220));
    EXPECT_EQ(drawn, 1);
    EXPECT_FALSE(TextureRegistry::HoldsPixels(provider.texture));

    ImageData second = Render("drawable-texture-again", [] {});
    ASSERT_EQ(exitCode, 0);
    EXPECT_EQ(Pixel(second, 30, 30), glm::ivec3(40, 160, 220));
    EXPECT_EQ(drawn, 2);
    EXPECT_FALSE(TextureRegistry::HoldsPixels(provider.texture));

    // Asked for, the pixels come back; an edit keeps them for good.
    const ImageData* image = TextureRegistry::Image(provider.texture);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels.size(), 16u);
    EXPECT_EQ(image->pixels[1], 160);
    EXPECT_EQ(drawn, 3);
    TextureRegistry::EditImage(provider.texture)->pixels[0] = 255;
    Render("drawable-texture-edited", [] {});
    EXPECT_TRUE(TextureRegistry::HoldsPixels(provider.texture));
    EXPECT_EQ(drawn, 3);
}

// 3D text is drawn in the world: big red letters in front of the camera colour the middle of the
// frame, and the half of the line behind a nearer white box is hidden by it.
TEST_F(RendererDisplayTest, WorldTextDrawsInTheSceneAndHidesBehindNearerThings) {
    ImageData frame = Render("world_text", [] {
        AddCamera();
        SceneObject& sign = SceneObject::Create("Sign");
        auto& label = sign.AddComponent<AdvancedTextWorld>();
        label.SetFontSize(2.5f);
        label.SetText("HHHHHHHH");
        label.color = {1, 0, 0, 1};
        AddBox({3.5f, 0, -3}, {1, 1, 1, 1});   // nearer than the text, over its right end
    });
    ASSERT_EQ(exitCode, 0);
    auto redIn = [&](int x0, int x1) {
        int red = 0;
        for (int y = 60; y < 120; ++y)
            for (int x = x0; x < x1; ++x) {
                glm::ivec3 p = Pixel(frame, x, y);
                if (p.r > 180 && p.g < 80 && p.b < 80) ++red;
            }
        return red;
    };
    EXPECT_GT(redIn(60, 150), 300) << "the left half of the line shows";
    EXPECT_EQ(redIn(225, 255), 0) << "the box hides what lies behind it";
    EXPECT_EQ(Pixel(frame, 240, 90), glm::ivec3(255, 255, 255));
}

// A drop shadow darkens the ground under its object, and only there.
TEST_F(RendererDisplayTest, DropShadowDarkensTheGroundBelow) {
    ImageData frame = Render("shadow", [] {
        SceneObject& camera = SceneObject::Create("Camera");
        camera.transform().SetPosition({0, 3, -6});
        camera.transform().SetEulerAngles({25, 0, 0});
        camera.AddComponent<Camera>();
        TerrainStripSettings flat;
        flat.points = {{-20, 0}, {20, 0}};
        SceneObject& ground = SceneObject::Create("Ground");
        ground.AddComponent<MeshRenderer>(std::make_shared<Mesh>(TerrainStrip::Build(flat)),
                                          Material::Unlit("Ground", {0.8f, 0.8f, 0.8f, 1}));
        SceneObject& bike = SceneObject::Create("Bike");
        bike.transform().SetPosition({0, 0.3f, 0});
        bike.AddComponent<DropShadow>().ground = std::make_shared<TerrainProfile>(flat.points);
    });
    ASSERT_EQ(exitCode, 0);
    // The camera looks 25 degrees down at the ground point (0, 0, 0.43): the shadow sits just
    // below the centre of the frame; the ground far to its side is untouched.
    glm::ivec3 under = Pixel(frame, 160, 95), beside = Pixel(frame, 290, 95);
    EXPECT_LT(under.r, beside.r - 40);
    EXPECT_GT(beside.r, 180);  // the ground's own light grey
}

// A far wall that lies behind a nearer one's curtain looks the same cut as whole: what the cut
// takes away is what the near wall hides. Without the near wall the cut shows: the far wall's
// foot is gone, its top still drawn.
TEST_F(RendererDisplayTest, ACurtainCutsOnlyWhatTheNearerWallHides) {
    auto scene = [](bool nearWall, bool cut) {
        return [=] {
            SceneObject& camera = SceneObject::Create("Camera");
            camera.transform().SetPosition({0, 3, -10});
            camera.transform().SetEulerAngles({8, 0, 0});
            camera.AddComponent<Camera>();
            if (nearWall) {
                SceneObject& wall = SceneObject::Create("Near");
                wall.transform().SetPosition({0, -12, 10});
                wall.AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshShapes::Box({200, 24, 1})),
                                                Material::Unlit("Near", {0.2f, 0.6f, 0.2f, 1}));
            }
            SceneObject& far = SceneObject::Create("Far");
            far.transform().SetPosition({0, -8, 40});
            auto& renderer = far.AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshShapes::Box({300, 40, 1})),
                                                            Material::Unlit("Far", {0.6f, 0.3f, 0.7f, 1}));
            Curtain curtain;
            curtain.x0 = -100;
            curtain.x1 = 100;
            curtain.bottom = -24;
            curtain.top = 0;  // the near wall's top face
            curtain.z = 10.5f;
            curtain.front = 9.5f;
            if (cut) renderer.SetHiddenBehind({curtain});
        };
    };
    auto renderFresh = [&](const char* name, std::function<void()> build) {
        game::ResetProcessState();  // each picture from its own scene
        ImageData image = Render(name, std::move(build));
        EXPECT_EQ(exitCode, 0);
        return image;
    };
    ImageData whole = renderFresh("curtain_whole", scene(true, false));
    ImageData cut = renderFresh("curtain_cut", scene(true, true));
    ImageData bare = renderFresh("curtain_bare", scene(false, true));
    ASSERT_EQ(whole.pixels.size(), cut.pixels.size());
    ASSERT_EQ(whole.pixels.size(), bare.pixels.size());
    auto purple = [](glm::ivec3 p) { return p.r > p.g + 40 && p.b > p.g + 40; };
    int differ = 0, farShown = 0, farBare = 0;
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x) {
            differ += Pixel(whole, x, y) != Pixel(cut, x, y);
            farShown += purple(Pixel(whole, x, y));
            farBare += purple(Pixel(bare, x, y));
        }
    EXPECT_GT(farShown, 5000) << "the far wall shows above the near one";
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(farBare, farShown) << "without the near wall the cut leaves just what showed over it";
    EXPECT_TRUE(purple(Pixel(bare, 160, 40))) << "above the cut";
    EXPECT_FALSE(purple(Pixel(bare, 160, 170))) << "the foot, which the near wall would hide";
}

}  // namespace
}  // namespace engine::testing
