/*
 * Returns a label's text layout, laying it out again only when an input differs from those kept
 * with the last result. Get compares text, style, shaping, box and scale exactly, and then checks
 * the shared glyph atlas's count. The returned reference is to the cache's own layout, which the
 * next rebuild overwrites.
 */
#include "engine/ui/TextLabelCache.h"

#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {
bool SameShaping(const ShapingOptions& a, const ShapingOptions& b) {
    return a.direction == b.direction && a.richText == b.richText && a.arabicIndicDigits == b.arabicIndicDigits &&
           a.persianForms == b.persianForms;
}
// Fonts compare by pointer, so a null font matches only another null.
bool SameStyle(const LabelStyle& a, const LabelStyle& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.horizontal == b.horizontal && a.vertical == b.vertical &&
           a.wrap == b.wrap && a.richText == b.richText && a.lineSpacing == b.lineSpacing;
}
}  // namespace

const TextLayout& TextLabelCache::Get(const std::string& text, const LabelStyle& style, const ShapingOptions& shaping,
                                      glm::vec2 box, float pixelsPerUnit) {
    // The atlas shrinking means it was cleared: texture ids in the old layout are stale.
    const size_t glyphs = GlyphAtlas::Shared().glyphCount();
    if (_valid && text == _text && SameStyle(style, _style) && SameShaping(shaping, _shaping) && box == _box &&
        pixelsPerUnit == _pixelsPerUnit && glyphs >= _atlasGlyphs)
        return _layout;
    _text = text;
    _style = style;
    _shaping = shaping;
    _box = box;
    _pixelsPerUnit = pixelsPerUnit;
    auto font = style.font ? style.font : FontLibrary::Default();
    TextLayoutSettings settings;
    settings.fontSize = style.fontSize;
    settings.box = box;
    settings.horizontal = style.horizontal;
    settings.vertical = style.vertical;
    settings.wrap = style.wrap;
    settings.lineSpacing = style.lineSpacing;
    settings.pixelsPerUnit = pixelsPerUnit;
    _layout = LayoutText(text, *font, shaping, settings);
    // Counted after LayoutText, so glyphs added by the layout itself belong to the baseline: with
    // 200 recorded, a later 350 keeps the layout and 40 rebuilds it.
    _atlasGlyphs = GlyphAtlas::Shared().glyphCount();
    _valid = true;
    return _layout;
}

}  // namespace engine
