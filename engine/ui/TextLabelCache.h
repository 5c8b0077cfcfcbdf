#pragma once
// A label's last layout, rebuilt only when something that shapes it changed (text, font, size,
// box, options, screen scale), so labels cost nothing per frame while they stay the same. A label
// with best fit is laid out at the largest size down to its minimum at which it fits its box.
#include <memory>
#include <string>

#include "engine/text/TextLayout.h"

namespace engine {

struct LabelStyle {
    std::shared_ptr<const FontAsset> font;   // the default font when null
    float fontSize = 36.0f;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    // Best fit: when the text does not fit its box at fontSize, the label shrinks it, down to
    // minFontSize at the least (0: no best fit). Wrapping still breaks between words only.
    float minFontSize = 0.0f;
};

class TextLabelCache {
public:
    const TextLayout& Get(const std::string& text, const LabelStyle& style, const ShapingOptions& shaping,
                          glm::vec2 box, float pixelsPerUnit);
    void Invalidate() { _valid = false; }

private:
    bool _valid = false;
    std::string _text;
    LabelStyle _style;
    ShapingOptions _shaping;
    glm::vec2 _box{0.0f};
    float _pixelsPerUnit = 0.0f;
    size_t _atlasGlyphs = 0;
    TextLayout _layout;
};

}  // namespace engine
