#include "engine/text/TextShaper.h"

#include <algorithm>

#include <fribidi.h>

#include "engine/text/TextRuns.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// No-break space is left out on purpose of its meaning: a line neither breaks after it nor drops
// it at the end.
bool IsBreakableSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Replaces characters one for one, so the per-character style indices stay valid. It must run
// before itemising, because fonts are chosen for the replaced characters.
void ApplyCharacterOptions(std::u32string& text, const ShapingOptions& options) {
    for (char32_t& c : text) {
        if (options.arabicIndicDigits && c >= U'0' && c <= U'9')
            c = (options.persianForms ? 0x06F0 : 0x0660) + (c - U'0');
        // The digits were handled above: '5' becomes 0x0665, or 0x06F5 with Persian forms.
        if (options.persianForms) {
            if (c == 0x064A || c == 0x0649) c = 0x06CC;  // Arabic yeh / alef maksura -> Farsi yeh
            else if (c == 0x0643) c = 0x06A9;            // Arabic kaf -> keheh
        }
    }
}

struct LineRange { size_t start, end; };

// Every run of a paragraph shaped once, whole; lines take the glyphs of their characters.
using RunGlyphs = std::vector<std::vector<ShapedGlyph>>;

RunGlyphs ShapeRuns(const StyledText& styled, const Paragraph& paragraph, bool persian) {
    RunGlyphs glyphs(paragraph.runs.size());
    for (size_t r = 0; r < paragraph.runs.size(); ++r) {
        const TextRun& run = paragraph.runs[r];
        ShapeRun(styled.text, paragraph, run, run.start, run.end, styled, persian, glyphs[r]);
    }
    return glyphs;
}

// A ligature's whole advance lands on the character its cluster names and its other characters
// count as 0. Glyphs sharing a cluster add up.
std::vector<float> CharacterAdvances(const Paragraph& paragraph, const RunGlyphs& runs) {
    std::vector<float> advances(paragraph.end - paragraph.start, 0.0f);
    for (const auto& glyphs : runs)
        for (const auto& g : glyphs) advances[g.cluster - paragraph.start] += g.advance;
    return advances;
}

std::vector<LineRange> BreakLines(const StyledText& styled, const Paragraph& paragraph, const RunGlyphs& runs,
                                  float wrapWidth) {
    std::vector<LineRange> lines;
    if (wrapWidth <= 0.0f || paragraph.end == paragraph.start) {
        lines.push_back({paragraph.start, paragraph.end});
        return lines;
    }
    auto advances = CharacterAdvances(paragraph, runs);
    size_t lineStart = paragraph.start, lastBreak = 0;
    float width = 0.0f;
    for (size_t i = paragraph.start; i < paragraph.end; ++i) {
        const float w = advances[i - paragraph.start];
        const bool space = IsBreakableSpace(styled.text[i]);
        // Lines break only between words: a word wider than the box stays whole on its own line
        // (a label that must fit shrinks its font instead, see the label's best fit).
        if (!space && i > lineStart && width + w > wrapWidth && lastBreak > lineStart) {
            const size_t breakAt = lastBreak;
            lines.push_back({lineStart, breakAt});
            lineStart = breakAt;
            lastBreak = 0;
            width = 0.0f;
            for (size_t k = lineStart; k < i; ++k) width += advances[k - paragraph.start];
        }
        width += w;
        if (space) lastBreak = i + 1;
    }
    lines.push_back({lineStart, paragraph.end});
    return lines;
}

// The part of a run that falls on one line, with all the glyphs of that run; the pointers refer to
// the paragraph's runs and their glyphs, which must outlive it.
struct Piece { const TextRun* run; const std::vector<ShapedGlyph>* glyphs; size_t start, end; };

// Rule L2: from the highest level down to the lowest odd one, reverse every stretch at or above it.
void ReorderVisually(std::vector<Piece>& pieces) {
    // With no odd level, lowestOdd stays at 1000, above any real level, and the loop below does
    // nothing.
    int highest = 0, lowestOdd = 1000;
    for (const auto& p : pieces) {
        highest = std::max(highest, p.run->level);
        if (p.run->level & 1) lowestOdd = std::min(lowestOdd, p.run->level);
    }
    // Levels 0 1 2 1 0 for A B C D E: level 2 turns C alone, level 1 turns B C D, giving A D C B
    // E. Glyphs inside a piece are not touched, as shaping already put them in visual order.
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < pieces.size();) {
            if (pieces[i].run->level < level) { ++i; continue; }
            size_t j = i;
            while (j < pieces.size() && pieces[j].run->level >= level) ++j;
            std::reverse(pieces.begin() + static_cast<long>(i), pieces.begin() + static_cast<long>(j));
            i = j;
        }
    }
}

// Trims trailing spaces first, so they count neither in the width nor in alignment. A line of
// spaces only becomes an empty line of width 0.
ShapedLine BuildLine(const StyledText& styled, const Paragraph& paragraph, const RunGlyphs& runs, LineRange range) {
    while (range.end > range.start && IsBreakableSpace(styled.text[range.end - 1])) --range.end;
    std::vector<Piece> pieces;
    for (size_t r = 0; r < paragraph.runs.size(); ++r) {
        const TextRun& run = paragraph.runs[r];
        // Intersects the run with the line; runs that lie wholly on other lines give an empty
        // range and are skipped.
        size_t start = std::max(run.start, range.start), end = std::min(run.end, range.end);
        if (start < end) pieces.push_back({&run, &runs[r], start, end});
    }
    ReorderVisually(pieces);
    ShapedLine line;
    line.rightToLeft = paragraph.rightToLeft;
    // Runs were shaped with the whole paragraph as context, so a run cut by a line break keeps
    // the forms it has in the paragraph; its glyphs are taken by character.
    for (const Piece& piece : pieces)
        for (const ShapedGlyph& g : *piece.glyphs)
            if (g.cluster >= piece.start && g.cluster < piece.end) line.glyphs.push_back(g);
    // Pen positions can only be set now that the glyphs are in visual order. Since sizeScale
    // starts at 1, small text does not make a line lower than the base size.
    float pen = 0.0f;
    for (auto& glyph : line.glyphs) {
        glyph.x = pen;
        pen += glyph.advance;
        line.sizeScale = std::max(line.sizeScale, styled.styles[glyph.style].sizeScale);
    }
    line.width = pen;
    return line;
}

}  // namespace

// Looks at letters only: Arabic-Indic digits have a bidi type of their own and do not count.
bool ContainsRightToLeft(std::u32string_view text) {
    for (char32_t c : text) {
        FriBidiCharType type = fribidi_get_bidi_type(c);
        if (type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL) return true;
    }
    return false;
}

ShapedText ShapeText(std::string_view utf8, const FontAsset& font, const ShapingOptions& options) {
    ShapedText shaped;
    shaped.styled = ParseRichText(DecodeUtf8(utf8), options.richText, options.baseFontSize);
    // Without a font the caller still gets the plain text and styles, but no lines.
    if (!font.font) return shaped;
    ApplyCharacterOptions(shaped.styled.text, options);
    const std::u32string& text = shaped.styled.text;
    size_t start = 0;
    while (true) {
        size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        // The '\r' of a "\r\n" pair is kept out of shaping but stays in the text, so indices do
        // not shift.
        size_t contentEnd = (end > start && text[end - 1] == U'\r') ? end - 1 : end;
        Paragraph paragraph = ItemiseParagraph(text, start, contentEnd, *font.font, options.direction, &shaped.hasRightToLeft);
        RunGlyphs runs = ShapeRuns(shaped.styled, paragraph, options.persianForms);
        for (LineRange range : BreakLines(shaped.styled, paragraph, runs, options.wrapWidth)) {
            shaped.lines.push_back(BuildLine(shaped.styled, paragraph, runs, range));
            shaped.width = std::max(shaped.width, shaped.lines.back().width);
        }
        // Testing after the paragraph is handled gives empty text one line, and "a\n" two, the
        // second empty.
        if (end == text.size()) break;
        start = end + 1;
    }
    return shaped;
}

}  // namespace engine
