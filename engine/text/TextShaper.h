#pragma once
// Turns label text into lines of positioned glyphs in visual order: rich-text tags out, digit and
// letter-form options applied, paragraphs split at '\n', bidi levels from FriBidi, runs split by
// level, script and font (with fallback to another loaded font for a missing glyph), each run
// shaped by HarfBuzz, lines broken to a width, and the runs of each line put in visual order.
// All lengths are in ems of the label's font size.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontAsset.h"
#include "engine/text/RichText.h"

namespace engine {

enum class TextDirection { Auto, LeftToRight, RightToLeft };

struct ShapingOptions {
    TextDirection direction = TextDirection::Auto;  // paragraph direction; Auto takes the first strong letter
    bool richText = true;          // parse rich-text tags out before shaping
    bool arabicIndicDigits = false;// write 0-9 as Arabic-Indic digits (Persian digits with persianForms)
    bool persianForms = false;     // Persian letter forms (yeh and kaf) and language
    float wrapWidth = 0.0f;        // in ems; 0 or less: no wrapping
    float baseFontSize = 1.0f;     // for <size=N> tags, in the label's units
};

struct ShapedGlyph {
    const Font* font = nullptr;
    uint32_t glyph = 0;            // 0: no font has it; takes its advance but draws nothing
    float x = 0.0f;                // pen position of the glyph's origin from the line's left, ems
    float xOffset = 0.0f, yOffset = 0.0f;  // HarfBuzz offsets, ems (y up)
    float advance = 0.0f;          // ems, already multiplied by the style's size
    uint32_t cluster = 0;          // index into ShapedText::styled.text
    uint16_t style = 0;
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;   // left to right on screen
    float width = 0.0f;                // ems
    float sizeScale = 1.0f;            // largest style size on the line
    bool rightToLeft = false;          // the paragraph's direction
};

struct ShapedText {
    StyledText styled;
    std::vector<ShapedLine> lines;
    float width = 0.0f;                // widest line, ems
    bool hasRightToLeft = false;       // any right-to-left letter in the text
};

ShapedText ShapeText(std::string_view utf8, const FontAsset& font, const ShapingOptions& options);

// True when the text holds a right-to-left letter (Hebrew, Arabic, Syriac, Thaana, N'Ko...).
bool ContainsRightToLeft(std::u32string_view text);

}  // namespace engine
