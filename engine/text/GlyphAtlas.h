#pragma once
// Rasterised glyphs packed into coverage pages (R8 images registered with the TextureRegistry).
// A glyph is rasterised once per font, glyph, pixel size and weight; pages are added as they
// fill. Pixel sizes are whole pixels from 4 to 256. A page's pixels live in the registry only
// (glyphs are written into its copy), so a page costs its half megabyte once, not twice (the
// driver keeps its own copy besides). Half a page holds a level's text several times over, and
// its rows still take the tallest glyph of the largest size.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/text/Font.h"
#include "engine/render/UIDrawList.h"

namespace engine {

struct AtlasGlyph {
    int page = -1;                 // -1: nothing to draw (space, or a glyph that failed)
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
    glm::ivec2 size{0};            // bitmap pixels
    glm::ivec2 bearing{0};         // from the pen position to the bitmap's top-left; y up
};

class GlyphAtlas {
public:
    // A page is 1024x256 (a level's text fills less than half of one); a glyph too tall for that
    // starts a page twice as high.
    static constexpr int kPageWidth = 1024, kPageHeight = 256, kTallPageHeight = 512;
    static GlyphAtlas& Shared();

    const AtlasGlyph& Get(const Font& font, uint32_t glyph, int pixelSize, bool bold);
    static int QuantisePixelSize(float pixels);

    // The page's texture; glyphs added to it are uploaded when it is next bound.
    TextureId PageTexture(int page) const;
    int pageCount() const { return static_cast<int>(_pages.size()); }
    size_t glyphCount() const { return _glyphs.size(); }

    // Drops every page and glyph (tests). A reset of the texture registry takes the pages' pixels
    // with it; the atlas notices and starts again on its next glyph.
    void Clear();

private:
    struct Page {
        TextureId texture = 0;
        int height = kPageHeight;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };
    bool Place(glm::ivec2 size, int& page, glm::ivec2& at);
    AtlasGlyph Rasterise(const Font& font, uint32_t glyph, int pixelSize, bool bold);

    std::unordered_map<uint64_t, AtlasGlyph> _glyphs;
    std::vector<Page> _pages;
};

}  // namespace engine
