/*
 * Cuts a paragraph into runs that can be shaped in one call, and shapes them. ItemiseParagraph
 * gets bidi levels for the whole paragraph, resolves scripts, then picks a font per character and
 * starts a new run wherever level, font or script changes. ShapeRun later feeds such a run to
 * HarfBuzz with the paragraph around it as context and converts the result to ems. Indices in runs
 * and clusters count from the start of the whole text, while the FriBidi arrays count from the
 * paragraph start.
 */
#include "engine/text/TextRuns.h"

#include <memory>

#include <fribidi.h>

namespace engine {

namespace {

// Covers the zero-width joiners and variation selectors as well as combining marks. These act on
// the character before them, so they have to be shaped in the same font.
bool IsMarkOrJoiner(char32_t cp) {
    if (cp == 0x200C || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F)) return true;
    auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), cp);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

bool IsCommonScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// The order of the tests matters: marks stick to the previous font even if it lacks them, neutral
// characters only if it has them, and other characters try the primary font before a fallback.
// With no font at all for the character the primary is returned, so the result is never null.
const Font* ChooseFont(char32_t cp, const Font& primary, const Font* previous) {
    if (previous && IsMarkOrJoiner(cp)) return previous;
    bool neutral = IsCommonScript(hb_unicode_script(hb_unicode_funcs_get_default(), cp));
    // Spaces and punctuation stay in the font around them, so runs do not break needlessly.
    if (previous && neutral && previous->HasGlyph(cp)) return previous;
    if (primary.HasGlyph(cp)) return &primary;
    if (const Font* fallback = FontLibrary::FallbackFor(cp, &primary)) return fallback;
    return &primary;
}

// Scripts of COMMON/INHERITED characters follow the letter before them (or after, at the start).
std::vector<hb_script_t> ResolveScripts(const std::u32string& text, size_t start, size_t end) {
    std::vector<hb_script_t> scripts(end - start, HB_SCRIPT_COMMON);
    // `last` stays COMMON until the first real letter, so after this pass only the characters
    // before that letter are unresolved.
    hb_script_t last = HB_SCRIPT_COMMON;
    for (size_t i = start; i < end; ++i) {
        hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), text[i]);
        if (!IsCommonScript(script)) last = script;
        scripts[i - start] = last;
    }
    // The backward pass fills that leading part from the letter after it: in "12 " followed by
    // Arabic, the digits and the space become Arabic. Text with no letters at all ends up Latin.
    hb_script_t next = HB_SCRIPT_LATIN;
    for (size_t i = end; i-- > start;) {
        if (!IsCommonScript(scripts[i - start])) next = scripts[i - start];
        else scripts[i - start] = next;
    }
    return scripts;
}

// One buffer is reused by successive calls to save allocations, so its glyph arrays must be copied
// out before the next run is shaped.
hb_buffer_t* SharedBuffer() {
    static std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    return buffer.get();
}

}  // namespace

Paragraph ItemiseParagraph(const std::u32string& text, size_t start, size_t end, const Font& primary,
                           TextDirection direction, bool* sawRightToLeft) {
    Paragraph paragraph;
    paragraph.start = start;
    paragraph.end = end;
    const auto length = static_cast<FriBidiStrIndex>(end - start);
    // An empty paragraph has no letters to take a direction from, so only an explicit RightToLeft
    // makes it right to left. It gets no runs.
    if (length == 0) {
        paragraph.rightToLeft = direction == TextDirection::RightToLeft;
        return paragraph;
    }
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data() + start);
    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiLevel> levels(length);
    fribidi_get_bidi_types(chars, length, types.data());
    fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
    // FRIBIDI_PAR_ON lets FriBidi find the direction from the first strong letter. `base` is also
    // an output: the call below replaces it with the resolved direction.
    FriBidiParType base = direction == TextDirection::RightToLeft   ? FRIBIDI_PAR_RTL
                          : direction == TextDirection::LeftToRight ? FRIBIDI_PAR_LTR
                                                                    : FRIBIDI_PAR_ON;
    // A return of 0 means failure; the paragraph then falls back to level 0 throughout, which
    // reads left to right.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, levels.data()) == 0)
        std::fill(levels.begin(), levels.end(), FriBidiLevel(0));
    paragraph.rightToLeft = FRIBIDI_IS_RTL(base);
    // The flag is only ever set, never cleared, so a caller can pass the same one for several
    // paragraphs and learn about the text as a whole.
    for (auto type : types)
        if (type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL) *sawRightToLeft = true;

    auto scripts = ResolveScripts(text, start, end);
    const Font* previous = nullptr;
    for (size_t i = start; i < end; ++i) {
        const Font* font = ChooseFont(text[i], primary, previous);
        previous = font;
        int level = levels[i - start];
        hb_script_t script = scripts[i - start];
        auto& runs = paragraph.runs;
        // Neighbours extend the last run while all three properties match. Runs therefore cover
        // the paragraph without gaps or overlaps, in logical order.
        if (!runs.empty() && runs.back().level == level && runs.back().font == font && runs.back().script == script) {
            runs.back().end = i + 1;
        } else {
            runs.push_back({i, i + 1, level, font, script});
        }
    }
    return paragraph;
}

// `start` and `end` must lie inside the paragraph, and `styled` must belong to the same text,
// since clusters index its styleOf.
void ShapeRun(const std::u32string& text, const Paragraph& paragraph, const TextRun& run, size_t start,
              size_t end, const StyledText& styled, bool persian, std::vector<ShapedGlyph>& out) {
    static const hb_language_t kArabic = hb_language_from_string("ar", -1);
    static const hb_language_t kPersian = hb_language_from_string("fa", -1);
    static const hb_language_t kEnglish = hb_language_from_string("en", -1);
    hb_buffer_t* buffer = SharedBuffer();
    // The previous run's glyphs must go first, or the new characters would be appended to them.
    hb_buffer_clear_contents(buffer);
    // The whole paragraph is passed, but only the given stretch is shaped. HarfBuzz sees the
    // neighbours, so an Arabic letter at a run edge can still take its joined form.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data() + paragraph.start),
                        static_cast<int>(paragraph.end - paragraph.start),
                        static_cast<unsigned>(start - paragraph.start), static_cast<int>(end - start));
    hb_buffer_set_direction(buffer, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, run.script);
    hb_buffer_set_language(buffer, run.script == HB_SCRIPT_ARABIC ? (persian ? kPersian : kArabic) : kEnglish);
    // At this level a combining mark keeps its own cluster instead of merging with its base
    // letter, so glyphs can be matched to characters for styles and line breaks.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_shape(run.font->hbFont(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const float toEm = 1.0f / run.font->unitsPerEm();
    for (unsigned g = 0; g < count; ++g) {
        ShapedGlyph glyph;
        glyph.font = run.font;
        glyph.glyph = infos[g].codepoint;
        // HarfBuzz numbers clusters from the paragraph start: cluster 3 in a paragraph starting at
        // 10 is character 13 of the text.
        glyph.cluster = static_cast<uint32_t>(paragraph.start + infos[g].cluster);
        glyph.style = styled.styleOf[glyph.cluster];
        // The style's size is folded in here: an advance of 1024 in a 2048-unit font at scale 1.5
        // becomes 0.75 em.
        const float scale = styled.styles[glyph.style].sizeScale * toEm;
        glyph.advance = positions[g].x_advance * scale;
        glyph.xOffset = positions[g].x_offset * scale;
        glyph.yOffset = positions[g].y_offset * scale;
        out.push_back(glyph);
    }
}

}  // namespace engine
