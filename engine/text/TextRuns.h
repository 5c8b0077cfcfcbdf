#pragma once
// Splits one paragraph into the runs HarfBuzz shapes: same bidi level, same script, same font.
#include <cstdint>
#include <string>
#include <vector>

#include <hb.h>

#include "engine/text/TextShaper.h"

namespace engine {

struct TextRun {
    size_t start = 0, end = 0;   // indices into the whole text
    int level = 0;               // bidi embedding level; odd is right to left
    const Font* font = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
};

struct Paragraph {
    size_t start = 0, end = 0;   // without the '\n'
    bool rightToLeft = false;    // resolved paragraph direction
    std::vector<TextRun> runs;   // logical order
};

// Levels from FriBidi (rule X1 to I2, with bracket pairs), fonts chosen per character.
Paragraph ItemiseParagraph(const std::u32string& text, size_t start, size_t end, const Font& primary,
                           TextDirection direction, bool* sawRightToLeft);

// Shapes text[start, end) of the run's paragraph with the rest of the paragraph as context.
// Appends glyphs in visual order with advances and offsets in ems; clusters are indices into text.
void ShapeRun(const std::u32string& text, const Paragraph& paragraph, const TextRun& run, size_t start,
              size_t end, const StyledText& styled, bool persian, std::vector<ShapedGlyph>& out);

}  // namespace engine
