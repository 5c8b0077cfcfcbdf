// Frame limiter, materials per renderer, drop shadows and PNG files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/render/DropShadow.h"
#include "engine/render/ImageFile.h"
#include "engine/render/LookTheme.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/composition/ProcessState.h"

namespace engine {
namespace {

class RenderPartsTest : public ::testing::Test {
protected:
    void SetUp() override { game::ResetProcessState(); }
};

// Runs on a fake clock, so the results are exact and no real time passes.
TEST_F(RenderPartsTest, FrameLimiterSleepsTheRestOfTheFrameAndNeverCatchesUp) {
    double now = 0.0;
    std::vector<double> sleeps;
    // 50 frames per second means 20 ms a frame. The fake sleep moves the clock on by the time
    // asked for, as a perfect sleep would; without that the schedule would run ahead of the clock.
    FrameLimiter limiter(50.0, [&] { return now; }, [&](double s) { sleeps.push_back(s); now += s; });
    limiter.Wait();                 // first frame sets the schedule
    now += 0.005;
    limiter.Wait();                 // 5 ms of work: sleep 15 ms
    ASSERT_EQ(sleeps.size(), 1u);
    EXPECT_NEAR(sleeps[0], 0.015, 1e-9);
    // The clock stood at 20 ms and goes to 70 ms, past the deadline of 40 ms. The schedule has to
    // start again from 70 ms.
    now += 0.050;                   // a long frame
    limiter.Wait();
    EXPECT_EQ(sleeps.size(), 1u);   // late: no sleep, and no rushing afterwards
    now += 0.001;
    limiter.Wait();
    ASSERT_EQ(sleeps.size(), 2u);
    // The next deadline is 70 + 20 = 90 ms and the clock reads 71 ms, so 19 ms are left. Counting
    // on from the missed deadline would give 60 ms, already past, and no sleep at all.
    EXPECT_NEAR(sleeps[1], 0.019, 1e-9);

    // A target of zero turns the limiter off, so further waits return without sleeping.
    limiter.SetTarget(0.0);
    for (int i = 0; i < 5; ++i) limiter.Wait();
    EXPECT_EQ(sleeps.size(), 2u);
    EXPECT_FALSE(limiter.enabled());
}

TEST_F(RenderPartsTest, ChangingOneRenderersMaterialLeavesTheSharedOneAlone) {
    auto shared = Material::Lit("Marker", {1, 1, 1, 1});
    auto mesh = std::make_shared<Mesh>(MeshShapes::Box());
    auto& a = SceneObject::Create("A").AddComponent<MeshRenderer>(mesh, shared);
    auto& b = SceneObject::Create("B").AddComponent<MeshRenderer>(mesh, shared);
    // Asking for material() gives this renderer a copy of its own, so the change reaches neither b
    // nor the shared material. Use sharedMaterial() for reading, as it makes no copy.
    a.material().SetColor({0, 1, 0, 1});
    EXPECT_EQ(a.material().color(), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(b.sharedMaterial()->color(), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(shared->color(), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(a.material().name(), "Marker");
    a.material().SetColor({1, 0, 0, 1});  // the copy is made once
    // After the copy is made, sharedMaterial() on this renderer returns the copy. Red here proves
    // that the second material() call changed the same one and did not make another.
    EXPECT_EQ(a.sharedMaterial()->color(), glm::vec4(1, 0, 0, 1));
    // The list covers the whole process, so an exact count relies on the reset in SetUp.
    EXPECT_EQ(MeshRenderer::enabledRenderers().size(), 2u);
    b.SetEnabled(false);
    EXPECT_EQ(MeshRenderer::enabledRenderers().size(), 1u);
}

TEST_F(RenderPartsTest, DropShadowLiesOnTheGroundAndFadesWithHeight) {
    // The ground rises from 0 to 2 over 20 units, a slope of 0.1, and is at y = 1 under x = 0. The
    // heights below are measured from there.
    auto ground = std::make_shared<TerrainProfile>(std::vector<glm::vec2>{{-10, 0}, {10, 2}});
    SceneObject& bike = SceneObject::Create("Bike");
    auto& shadow = bike.AddComponent<DropShadow>();
    DropShadow::Patch patch;
    EXPECT_FALSE(shadow.ComputePatch(patch));  // no ground: nothing to fall on
    shadow.ground = ground;

    bike.transform().SetPosition({0, 1.2f, 0});
    ASSERT_TRUE(shadow.ComputePatch(patch));
    float low = patch.alpha;
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the patch.
    glm::vec3 centre = (patch.corners[0] + patch.corners[2]) * 0.5f;
    EXPECT_NEAR(centre.x, 0.0f, 0.01f);  // lifted along the tilted normal
    EXPECT_NEAR(centre.y, 1.0f, 0.05f);  // on the slope under the bike, lifted a hair
    EXPECT_GT(patch.corners[1].y, patch.corners[0].y);  // tilted with the slope

    bike.transform().SetPosition({0, 3.0f, 0});
    ASSERT_TRUE(shadow.ComputePatch(patch));
    EXPECT_LT(patch.alpha, low);
    // Just above the fade height there is no patch at all, and the caller is told so by false and
    // not by an alpha of zero.
    bike.transform().SetPosition({0, 1.0f + shadow.fadeHeight + 0.1f, 0});
    EXPECT_FALSE(shadow.ComputePatch(patch));
}

TEST_F(RenderPartsTest, PngRoundTripAndBadFilesFallBackWithTheirName) {
    const std::string dir = (std::filesystem::temp_directory_path() / "skarvelo-render-test").string();
    // 3 * 2 pixels of 4 bytes make 24 values. Several have low alpha with non-zero colour, so a
    // format step that multiplied colour by alpha would change them.
    ImageData image{3, 2, 4, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 8, 7, 128, 1, 2, 3, 4, 5, 6, 7, 8}};
    // Nothing here creates the directory beforehand, so SavePng has to do it.
    ASSERT_TRUE(ImageFile::SavePng(dir + "/round.png", image));
    bool ok = false;
    ImageData back = ImageFile::LoadPng(dir + "/round.png", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);

    ImageData missing = ImageFile::LoadPng(dir + "/nope.png", &ok);
    EXPECT_FALSE(ok);
    // A failed load still returns a usable image, the 8 pixel wide fallback, so callers that
    // ignore ok have something to draw.
    EXPECT_EQ(missing.width, 8);
    EXPECT_TRUE(Log::Contains("nope.png"));

    { std::ofstream(dir + "/broken.png") << "\x89PNG\r\n\x1a\n this is not a png"; }
    // Empties the captured log so that the check below can be met by the new failure alone.
    Log::ClearCaptured();
    ImageData broken = ImageFile::LoadPng(dir + "/broken.png", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(broken.pixels, ImageFile::Fallback().pixels);
    EXPECT_TRUE(Log::Contains("broken.png"));

    // A 4 by 4 image with 4 channels needs 64 bytes but has 3. Saving must refuse it before
    // reading beyond the end.
    EXPECT_FALSE(ImageFile::SavePng(dir + "/bad.png", ImageData{4, 4, 4, {1, 2, 3}}));
    std::filesystem::remove_all(dir);
}

TEST_F(RenderPartsTest, ThemesParseByNameAndSetSkyAndLightTogether) {
    // Starts from a theme other than the one parsed, so a parse that succeeds without writing its
    // result is noticed.
    LookTheme theme = LookTheme::Meadow;
    ASSERT_TRUE(LookThemes::Parse("winter", theme));
    EXPECT_EQ(theme, LookTheme::Winter);
    // Matching is strict: neither the capital letter nor the trailing space is forgiven.
    EXPECT_FALSE(LookThemes::Parse("Winter ", theme));
    EXPECT_FALSE(LookThemes::Parse("", theme));
    EXPECT_EQ(theme, LookTheme::Winter);  // untouched by a failed parse

    LookThemes::Apply(LookTheme::Desert);
    const ThemeLook desert = LookThemes::Get(LookTheme::Desert);
    EXPECT_EQ(RenderSettings::skybox()->shading, Shading::Sky);
    EXPECT_EQ(RenderSettings::skybox()->skyHorizon, desert.skyHorizon);
    EXPECT_EQ(RenderSettings::light().color, desert.light.color);
    EXPECT_EQ(desert.top, GroundTop::Sand);

    // The theme lives in process-wide render settings, so without this reset a desert sky would
    // carry over into later tests.
    game::ResetProcessState();  // a fresh run starts from the default sky again
    EXPECT_NE(RenderSettings::skybox()->skyHorizon, desert.skyHorizon);
}

}  // namespace
}  // namespace engine
