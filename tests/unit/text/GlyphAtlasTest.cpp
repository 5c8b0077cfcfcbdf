// Glyph pages: a glyph's texture coordinates name exactly its pixels on its page, the largest
// glyph of the largest size fits a page, and a full page is followed by another.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/TextureRegistry.h"
#include "engine/text/FontAsset.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

class GlyphAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        TextureRegistry::Reset();
        GlyphAtlas::Shared().Clear();
        font = FontLibrary::Default();
        ASSERT_TRUE(font && font->font);
    }
    void TearDown() override { GlyphAtlas::Shared().Clear(); }
    std::shared_ptr<const FontAsset> font;
};

TEST_F(GlyphAtlasTest, CoordinatesNameTheGlyphsPixelsAndTheLargestSizeFits) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const Font& f = *font->font;
    for (auto [codepoint, size, bold] : {std::tuple{U'H', 12, false}, {U'g', 40, true}, {U'\u00C5', 256, true}}) {
        const AtlasGlyph& g = atlas.Get(f, f.GlyphIndex(codepoint), size, bold);
        ASSERT_GE(g.page, 0) << size;
        EXPECT_GT(g.size.y, size / 2);
        const ImageData* image = TextureRegistry::Image(atlas.PageTexture(g.page));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, GlyphAtlas::kPageWidth);
        // A page has the usual height unless its first glyph is taller than that.
        const bool tall = g.size.y + 1 > GlyphAtlas::kPageHeight;  // one texel of padding
        EXPECT_EQ(image->height, tall ? GlyphAtlas::kTallPageHeight : GlyphAtlas::kPageHeight) << size;
        const glm::vec2 page(image->width, image->height);
        const glm::vec2 pixels = (g.uvMax - g.uvMin) * page;
        EXPECT_FLOAT_EQ(pixels.x, static_cast<float>(g.size.x));
        EXPECT_FLOAT_EQ(pixels.y, static_cast<float>(g.size.y));
        EXPECT_GE(g.uvMin.y, 0.0f);
        EXPECT_LE(g.uvMax.y, 1.0f);
    }
    EXPECT_EQ(atlas.Get(f, f.GlyphIndex(U'H'), 12, false).page, 0);
}

TEST_F(GlyphAtlasTest, AFullPageIsFollowedByAnother) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const Font& f = *font->font;
    int lastPage = 0;
    for (char32_t c = U'A'; c <= U'Z' && atlas.pageCount() < 2; ++c)
        for (int size = 120; size <= 200; size += 8) lastPage = atlas.Get(f, f.GlyphIndex(c), size, false).page;
    EXPECT_EQ(atlas.pageCount(), 2);
    EXPECT_EQ(lastPage, 1);
    EXPECT_NE(atlas.PageTexture(1), atlas.PageTexture(0));
    // What was on the first page stays where it was.
    EXPECT_EQ(atlas.Get(f, f.GlyphIndex(U'A'), 120, false).page, 0);
}

}  // namespace
}  // namespace engine
