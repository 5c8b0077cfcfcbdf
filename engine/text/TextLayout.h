#pragma once
// Places shaped lines in a box and turns glyphs into textured quads from the glyph atlas.
// Quads are in the label's local units with the origin at the box's top-left and y down; UI
// labels use canvas units, world labels their own units (flip y for a y-up space).
// `pixelsPerUnit` says how many screen pixels one unit covers, so glyphs are rasterised at the
// size they are seen at.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/text/TextShaper.h"
#include "engine/render/UIDrawList.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextLayoutSettings {
    float fontSize = 36.0f;          // units per em
    glm::vec2 box{0.0f};             // 0 width: no wrapping and alignment against the origin
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;        // multiplies the font's line height
    float pixelsPerUnit = 1.0f;
    bool snapToPixels = true;        // whole-pixel glyph origins keep small text crisp
};

struct GlyphQuad {
    glm::vec2 min{0.0f}, max{0.0f};  // units, box top-left origin, y down
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
    glm::vec4 color{1.0f};           // the style's colour (rich-text tags); multiply by the label's
    TextureId texture = 0;
    uint32_t cluster = 0;            // character of the plain text it draws
    float italicShear = 0.0f;        // x shift of the top edge relative to the bottom, units
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    glm::vec2 size{0.0f};            // extent of the text, units (preferred size)
    int lineCount = 0;
    float fontSize = 0.0f;           // the size it was laid out at (smaller than asked after a best fit)
    bool overflows = false;          // the text is larger than its box (set by labels that have one)
};

// Shapes `text` (wrapping to the box width when asked) and lays it out.
TextLayout LayoutText(std::string_view text, const FontAsset& font, ShapingOptions shaping,
                      const TextLayoutSettings& settings);
TextLayout LayoutShaped(const ShapedText& shaped, const FontAsset& font, const TextLayoutSettings& settings);

}  // namespace engine
