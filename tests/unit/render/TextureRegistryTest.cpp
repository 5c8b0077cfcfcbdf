/*
 * Exercises a texture registry that keeps images in CPU memory behind integer ids, with no
 * graphics context set up here. Every test begins with a reset registry and an empty captured log,
 * so live counts and log searches concern that test alone. Results are read back through the
 * stored image, and rejected calls are recognised by their log text.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/TextureRegistry.h"

namespace engine {
namespace {

class TextureRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        TextureRegistry::Reset();
        // Cleared last, so that anything logged by the two resets cannot satisfy or spoil a later
        // Log::Contains.
        Log::ClearCaptured();
    }
    void TearDown() override { TextureRegistry::Reset(); }
};

ImageData Solid(int w, int h, int channels, uint8_t value) {
    // Casting w first makes the whole product a size_t.
    return ImageData{w, h, channels, std::vector<uint8_t>(size_t(w) * h * channels, value)};
}

TEST_F(TextureRegistryTest, IdZeroIsWhiteAndAlwaysThere) {
    const ImageData* white = TextureRegistry::Image(TextureRegistry::White);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->width, 1);
    EXPECT_EQ(white->pixels, (std::vector<uint8_t>{255, 255, 255, 255}));
    TextureRegistry::Destroy(TextureRegistry::White);
    EXPECT_TRUE(TextureRegistry::Exists(TextureRegistry::White));
    // An update of the built-in texture is refused, not applied: the width stays 1 instead of
    // becoming 2, and the log words it like an unknown id.
    TextureRegistry::Update(TextureRegistry::White, Solid(2, 2, 4, 0));
    EXPECT_EQ(TextureRegistry::Image(0)->width, 1);
    EXPECT_TRUE(Log::Contains("no texture with id 0"));
}

TEST_F(TextureRegistryTest, CreateUpdateDestroyKeepCpuDataWithoutContext) {
    TextureId a = TextureRegistry::Create(Solid(4, 2, 4, 10));
    TextureId b = TextureRegistry::Create(Solid(3, 3, 1, 20));
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    // The built-in white texture is not counted: two creations give 2.
    EXPECT_EQ(TextureRegistry::liveCount(), 2);
    EXPECT_EQ(TextureRegistry::Image(b)->channels, 1);

    TextureRegistry::Update(a, Solid(8, 8, 4, 30));  // size may change
    ASSERT_NE(TextureRegistry::Image(a), nullptr);
    EXPECT_EQ(TextureRegistry::Image(a)->width, 8);
    EXPECT_EQ(TextureRegistry::Image(a)->pixels[0], 30);

    TextureRegistry::Destroy(a);
    EXPECT_FALSE(TextureRegistry::Exists(a));
    EXPECT_EQ(TextureRegistry::Image(a), nullptr);
    TextureRegistry::Destroy(a);  // twice is harmless
    EXPECT_EQ(TextureRegistry::liveCount(), 1);
    // Covers the whole sequence, so neither the change of size nor the second Destroy may log
    // under this name.
    EXPECT_FALSE(Log::Contains("TextureRegistry"));
}

TEST_F(TextureRegistryTest, MalformedImagesAreLoggedAndReplacedByAChecker) {
    struct Case { const char* what; ImageData image; };
    // Each case breaks one rule. 4 x 4 x 4 needs 64 bytes and gets 10, while the two-channel image
    // has its full 8 bytes, so there just the channel count is wrong.
    const Case cases[] = {
        {"too few bytes", ImageData{4, 4, 4, std::vector<uint8_t>(10)}},
        {"zero size", ImageData{0, 4, 4, {}}},
        {"two channels", Solid(2, 2, 2, 0)},
        {"negative size", ImageData{-2, 2, 4, std::vector<uint8_t>(16)}},
    };
    for (const Case& c : cases) {
        // Without this, the message of an earlier case would satisfy the check for the next one.
        Log::ClearCaptured();
        TextureId id = TextureRegistry::Create(c.image);
        const ImageData* stored = TextureRegistry::Image(id);
        ASSERT_NE(stored, nullptr) << c.what;
        EXPECT_EQ(stored->width, 8) << c.what;
        EXPECT_EQ(stored->pixels.size(), 8u * 8u * 4u) << c.what;
        EXPECT_EQ(stored->pixels[0], 255) << c.what;  // magenta corner
        EXPECT_EQ(stored->pixels[1], 0) << c.what;
        EXPECT_TRUE(Log::Contains("bad image data")) << c.what;
    }
}

TEST_F(TextureRegistryTest, UpdatingAnUnknownIdIsLoggedAndCreatesNothing) {
    TextureRegistry::Update(999, Solid(1, 1, 4, 0));
    EXPECT_FALSE(TextureRegistry::Exists(999));
    EXPECT_TRUE(Log::Contains("no texture with id 999"));
}

}  // namespace
}  // namespace engine
