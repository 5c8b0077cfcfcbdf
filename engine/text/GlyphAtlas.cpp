#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/render/TextureRegistry.h"

namespace engine {

namespace {
constexpr int kPadding = 1;

// The fields occupy separate bits: weight in bit 0, size from bit 1, glyph from bit 12 and font id
// from bit 44. Sizes must stay below 2048 to keep clear of the glyph bits.
uint64_t KeyOf(const Font& font, uint32_t glyph, int pixelSize, bool bold) {
    return (uint64_t(font.id()) << 44) ^ (uint64_t(glyph) << 12) ^ (uint64_t(pixelSize) << 1) ^ uint64_t(bold);
}
}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

int GlyphAtlas::QuantisePixelSize(float pixels) {
    // lround has no meaningful result for NaN or infinity, so both become the smallest size.
    // Otherwise 12.5 gives 13 and 1000 gives 256.
    if (!std::isfinite(pixels)) return 4;
    return std::clamp(static_cast<int>(std::lround(pixels)), 4, 256);
}

const AtlasGlyph& GlyphAtlas::Get(const Font& font, uint32_t glyph, int pixelSize, bool bold) {
    if (!_pages.empty() && !TextureRegistry::Exists(_pages.front().texture)) Clear();  // the registry was reset
    const uint64_t key = KeyOf(font, glyph, pixelSize, bold);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    return _glyphs.emplace(key, Rasterise(font, glyph, pixelSize, bold)).first->second;
}

AtlasGlyph GlyphAtlas::Rasterise(const Font& font, uint32_t glyph, int pixelSize, bool bold) {
    AtlasGlyph out;
    FT_Face face = font.ftFace();
    if (!face || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return out;
    FT_GlyphSlot slot = face->glyph;
    if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        const FT_Pos strength = FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 28;
        FT_Outline_EmboldenXY(&slot->outline, strength, strength);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bitmap = slot->bitmap;
    glm::ivec2 size(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    if (size.x == 0 || size.y == 0) return out;
    int page = 0;
    glm::ivec2 at{0};
    if (!Place(size, page, at)) return out;
    ImageData* pixels = TextureRegistry::EditImage(_pages[static_cast<size_t>(page)].texture);
    if (!pixels) return out;
    for (int row = 0; row < size.y; ++row) {
        const uint8_t* src = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
        uint8_t* dst = pixels->pixels.data() + static_cast<size_t>((at.y + row) * kPageWidth + at.x);
        std::memcpy(dst, src, static_cast<size_t>(size.x));
    }
    out.page = page;
    out.size = size;
    out.bearing = {slot->bitmap_left, slot->bitmap_top};
    const glm::vec2 pageSize(kPageWidth, _pages[static_cast<size_t>(page)].height);
    out.uvMin = glm::vec2(at) / pageSize;
    out.uvMax = glm::vec2(at + size) / pageSize;
    return out;
}

bool GlyphAtlas::Place(glm::ivec2 size, int& page, glm::ivec2& at) {
    const glm::ivec2 padded = size + kPadding;
    if (padded.x > kPageWidth || padded.y > kTallPageHeight) return false;
    auto fits = [&](Page& p) {
        if (p.cursorX + padded.x > kPageWidth) {   // next shelf
            p.shelfY += p.shelfHeight;
            p.shelfHeight = 0;
            p.cursorX = 0;
        }
        if (p.shelfY + padded.y > p.height) return false;
        at = {p.cursorX, p.shelfY};
        p.cursorX += padded.x;
        p.shelfHeight = std::max(p.shelfHeight, padded.y);
        return true;
    };
    if (!_pages.empty() && fits(_pages.back())) {
        page = static_cast<int>(_pages.size()) - 1;
        return true;
    }
    Page fresh;
    fresh.height = padded.y > kPageHeight ? kTallPageHeight : kPageHeight;
    fresh.texture = TextureRegistry::Create(
        ImageData{kPageWidth, fresh.height, 1, std::vector<uint8_t>(static_cast<size_t>(kPageWidth) * fresh.height, 0)});
    _pages.push_back(fresh);
    page = static_cast<int>(_pages.size()) - 1;
    return fits(_pages.back());
}

TextureId GlyphAtlas::PageTexture(int page) const {
    if (page < 0 || page >= pageCount()) return TextureRegistry::White;
    return _pages[static_cast<size_t>(page)].texture;
}

void GlyphAtlas::Clear() {
    for (auto& p : _pages)
        if (p.texture != 0 && TextureRegistry::Exists(p.texture)) TextureRegistry::Destroy(p.texture);
    _pages.clear();
    _glyphs.clear();
}

}  // namespace engine
