#include "engine/text/TextLayout.h"

#include <cmath>

#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {

// `free` is box minus content and goes negative when the text is wider than the box. Centred text
// then sticks out equally on both sides: -20 gives -10.
float AlignOffset(float free, HorizontalAlignment alignment) {
    switch (alignment) {
        case HorizontalAlignment::Left: return 0.0f;
        case HorizontalAlignment::Center: return free * 0.5f;
        case HorizontalAlignment::Right: return free;
    }
    return 0.0f;
}

float AlignOffset(float free, VerticalAlignment alignment) {
    switch (alignment) {
        case VerticalAlignment::Top: return 0.0f;
        case VerticalAlignment::Middle: return free * 0.5f;
        case VerticalAlignment::Bottom: return free;
    }
    return 0.0f;
}

// Rounds to whole screen pixels but returns units: 10.3 at 2 pixels per unit is 20.6 pixels,
// rounded to 21, so 10.5.
float Snap(float units, float pixelsPerUnit, bool snap) {
    return snap ? std::round(units * pixelsPerUnit) / pixelsPerUnit : units;
}

}  // namespace

TextLayout LayoutText(std::string_view text, const FontAsset& font, ShapingOptions shaping,
                      const TextLayoutSettings& settings) {
    const float emSize = settings.fontSize * font.sizeScale;
    shaping.baseFontSize = settings.fontSize;
    // The shaper measures in ems, so a 360-unit box at an em of 36 wraps at 10. Zero turns
    // wrapping off, which also keeps a zero em from dividing.
    shaping.wrapWidth = (settings.wrap && settings.box.x > 0.0f && emSize > 0.0f) ? settings.box.x / emSize : 0.0f;
    return LayoutShaped(ShapeText(text, font, shaping), font, settings);
}

TextLayout LayoutShaped(const ShapedText& shaped, const FontAsset& font, const TextLayoutSettings& settings) {
    TextLayout layout;
    if (!font.font || settings.fontSize <= 0.0f) return layout;
    const float em = settings.fontSize * font.sizeScale;
    const float ppu = settings.pixelsPerUnit > 0.0f ? settings.pixelsPerUnit : 1.0f;
    const Font& primary = *font.font;

    std::vector<float> lineHeights;
    float total = 0.0f;
    for (const auto& line : shaped.lines) {
        lineHeights.push_back(primary.lineHeight() * em * line.sizeScale * settings.lineSpacing);
        total += lineHeights.back();
    }
    layout.lineCount = static_cast<int>(shaped.lines.size());
    layout.fontSize = settings.fontSize;
    layout.size = {shaped.width * em, total};

    GlyphAtlas& atlas = GlyphAtlas::Shared();
    float top = AlignOffset(settings.box.y - total, settings.vertical);
    for (size_t l = 0; l < shaped.lines.size(); ++l) {
        const ShapedLine& line = shaped.lines[l];
        const float baseline = Snap(top + primary.ascender() * em * line.sizeScale * settings.lineSpacing, ppu,
                                    settings.snapToPixels);
        const float left = AlignOffset(settings.box.x - line.width * em, settings.horizontal);
        for (const ShapedGlyph& g : line.glyphs) {
            if (g.glyph == 0 || !g.font) continue;
            const CharStyle& style = shaped.styled.styles[g.style];
            const int pixels = GlyphAtlas::QuantisePixelSize(em * style.sizeScale * ppu);
            const AtlasGlyph& ag = atlas.Get(*g.font, g.glyph, pixels, style.bold);
            if (ag.page < 0) continue;
            const float penX = Snap(left + (g.x + g.xOffset) * em, ppu, settings.snapToPixels);
            const float penY = baseline - g.yOffset * em;
            // The bitmap was made at `pixels`; stretch it to the exact size wanted here.
            const float unitsPerPixel = em * style.sizeScale / float(pixels);
            GlyphQuad quad;
            quad.min = {penX + ag.bearing.x * unitsPerPixel, penY - ag.bearing.y * unitsPerPixel};
            quad.max = quad.min + glm::vec2(ag.size) * unitsPerPixel;
            quad.uvMin = ag.uvMin;
            quad.uvMax = ag.uvMax;
            quad.color = style.color;
            quad.texture = static_cast<TextureId>(ag.page);   // page index; resolved below
            quad.cluster = g.cluster;
            quad.italicShear = style.italic ? (quad.max.y - quad.min.y) * 0.2f : 0.0f;
            layout.quads.push_back(quad);
        }
        top += lineHeights[l];
    }
    std::vector<TextureId> pageTextures(static_cast<size_t>(atlas.pageCount()));
    for (int page = 0; page < atlas.pageCount(); ++page) pageTextures[static_cast<size_t>(page)] = atlas.PageTexture(page);
    for (auto& quad : layout.quads) quad.texture = pageTextures[quad.texture];
    return layout;
}

}  // namespace engine
