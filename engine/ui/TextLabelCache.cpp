#include "engine/ui/TextLabelCache.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {
bool SameShaping(const ShapingOptions& a, const ShapingOptions& b) {
    return a.direction == b.direction && a.richText == b.richText && a.arabicIndicDigits == b.arabicIndicDigits &&
           a.persianForms == b.persianForms;
}
// Half a unit of slack: glyph extents are rounded to pixels.
bool Fits(const TextLayout& layout, glm::vec2 box) {
    constexpr float slack = 0.5f;
    return (box.x <= 0.0f || layout.size.x <= box.x + slack) && (box.y <= 0.0f || layout.size.y <= box.y + slack);
}

// The layout at the largest size from `low` up to the settings' size (to a tenth of a unit) at
// which the text fits its box; none when it does not fit even at `low`.
std::optional<TextLayout> LargestThatFits(std::string_view text, const FontAsset& font, const ShapingOptions& shaping,
                                          TextLayoutSettings settings, float low, glm::vec2 box) {
    float high = settings.fontSize;
    settings.fontSize = low;
    TextLayout best = LayoutText(text, font, shaping, settings);
    if (!Fits(best, box)) return std::nullopt;
    while (high - low > 0.1f) {
        settings.fontSize = (low + high) * 0.5f;
        TextLayout trial = LayoutText(text, font, shaping, settings);
        if (Fits(trial, box)) {
            low = settings.fontSize;
            best = std::move(trial);
        } else {
            high = settings.fontSize;
        }
    }
    return best;
}

bool SameStyle(const LabelStyle& a, const LabelStyle& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.horizontal == b.horizontal && a.vertical == b.vertical &&
           a.wrap == b.wrap && a.richText == b.richText && a.lineSpacing == b.lineSpacing &&
           a.minFontSize == b.minFontSize;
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
    const float smallest = std::min(style.minFontSize, style.fontSize);
    const bool fits = Fits(_layout, box);
    if (smallest > 0.0f && (!fits || _layout.lineCount > 1)) {
        std::optional<TextLayout> fitted;
        // A short label keeps to one line while it can stay near its size ("Next level" a little
        // smaller rather than broken in two); otherwise it wraps between words and shrinks.
        if (style.wrap) {
            TextLayoutSettings oneLine = settings;
            oneLine.wrap = false;
            fitted = LargestThatFits(text, *font, shaping, oneLine, std::max(smallest, style.fontSize * 0.8f), box);
        }
        if (!fitted && !fits) fitted = LargestThatFits(text, *font, shaping, settings, smallest, box);
        if (!fitted && fits) fitted = _layout;
        if (fitted) {
            _layout = std::move(*fitted);
        } else {
            settings.fontSize = smallest;   // nothing fits: the smallest allowed, and it says so
            _layout = LayoutText(text, *font, shaping, settings);
        }
    }
    _layout.overflows = !Fits(_layout, box);
    _atlasGlyphs = GlyphAtlas::Shared().glyphCount();
    _valid = true;
    return _layout;
}

}  // namespace engine
