#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/ResourceStore.h"
#include "engine/text/FontAsset.h"
#include "engine/text/TextShaper.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "BuildPaths.h"

namespace engine {
namespace {

class ShapingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Log::ClearCaptured();
        arabic = FontLibrary::Load(FontLibrary::kArabicFont);
        latin = FontLibrary::Default();
        // Load returns a usable substitute for a font it can't find, so a non-null pointer proves
        // nothing. A failed assertion here also keeps the test body from running with the wrong
        // fonts.
        ASSERT_TRUE(FontLibrary::IsLoaded(FontLibrary::kArabicFont));
        ASSERT_TRUE(FontLibrary::IsLoaded(FontLibrary::kDefaultFont));
    }
    // Uses EXPECT because ASSERT needs a function that returns void. If no line came back, an
    // empty one is returned so the caller can go on.
    static ShapedLine ShapeOneLine(const std::string& text, const FontAsset& font, ShapingOptions options = {}) {
        ShapedText shaped = ShapeText(text, font, options);
        EXPECT_EQ(shaped.lines.size(), 1u);
        return shaped.lines.empty() ? ShapedLine{} : shaped.lines[0];
    }
    // Clusters count characters, not bytes. The result is null when no glyph starts at that
    // character, as when two letters merge into a ligature, and it points into the line, so the
    // line must outlive it.
    static const ShapedGlyph* GlyphOfCluster(const ShapedLine& line, uint32_t cluster) {
        for (const auto& g : line.glyphs)
            if (g.cluster == cluster) return &g;
        return nullptr;
    }
    std::shared_ptr<const FontAsset> arabic, latin;
};

TEST_F(ShapingTest, JoinedArabicLettersUseContextualFormsNotIsolatedOnes) {
    const std::string word = "سلام";   // seen, lam, alef, meem
    ShapedLine joined = ShapeOneLine(word, *arabic);
    std::u32string letters = DecodeUtf8(word);
    int differing = 0;
    for (uint32_t i = 0; i < letters.size(); ++i) {
        // A letter shaped alone has no neighbours to join, which gives its isolated form for
        // comparison.
        ShapedLine alone = ShapeOneLine(EncodeUtf8(std::u32string(1, letters[i])), *arabic);
        ASSERT_FALSE(alone.glyphs.empty());
        const ShapedGlyph* inWord = GlyphOfCluster(joined, i);
        // A letter swallowed by a ligature has no glyph of its own and is skipped, not counted as
        // different.
        if (inWord && inWord->glyph != alone.glyphs[0].glyph) ++differing;
    }
    // Seen (initial), lam (medial, or a lam-alef ligature) and meem (final) all change shape.
    EXPECT_GE(differing, 2);
    for (const auto& g : joined.glyphs) EXPECT_NE(g.glyph, 0u) << "no box glyphs";
}

TEST_F(ShapingTest, ArabicRunsRightToLeftWhileDigitsRunLeftToRight) {
    const std::string text = "المرحلة 12";   // "the level 12"
    ShapedLine line = ShapeOneLine(text, *arabic);
    EXPECT_TRUE(line.rightToLeft);
    const ShapedGlyph* firstLetter = GlyphOfCluster(line, 0);
    // Seven letters take indexes 0 to 6 and the space 7, so the digits are 8 and 9. In bytes the
    // first digit would be at 15.
    const ShapedGlyph* one = GlyphOfCluster(line, 8);
    const ShapedGlyph* two = GlyphOfCluster(line, 9);
    ASSERT_TRUE(firstLetter && one && two);
    EXPECT_LT(one->x, two->x) << "digits keep their left-to-right order";
    EXPECT_GT(firstLetter->x, two->x) << "the first letter sits at the right, the number at the left";
    for (const auto& g : line.glyphs) EXPECT_GE(firstLetter->x, g.x);
}

TEST_F(ShapingTest, ForcedDirectionReordersEvenWithoutRightToLeftLetters) {
    ShapingOptions forced;
    forced.direction = TextDirection::RightToLeft;
    ShapedLine natural = ShapeOneLine("Hi!", *latin);
    ShapedLine rtl = ShapeOneLine("Hi!", *latin, forced);
    // In a right-to-left paragraph the trailing neutral '!' goes to the left of the word.
    EXPECT_LT(GlyphOfCluster(natural, 0)->x, GlyphOfCluster(natural, 2)->x);
    // H is 0, i is 1 and the exclamation mark is 2; the forced line reads "!Hi" from left to
    // right.
    EXPECT_GT(GlyphOfCluster(rtl, 0)->x, GlyphOfCluster(rtl, 2)->x);
    EXPECT_LT(GlyphOfCluster(rtl, 0)->x, GlyphOfCluster(rtl, 1)->x) << "the Latin word itself still reads left to right";
}

TEST_F(ShapingTest, DigitAndPersianOptionsChangeTheCharactersShaped) {
    struct Case { const char* what; bool indic, persian; char32_t digit, kaf; };
    const Case cases[] = {
        {"digits kept, Arabic forms", false, false, U'5', 0x0643},
        {"Arabic-Indic digits", true, false, 0x0665, 0x0643},
        {"Persian digits and letters", true, true, 0x06F5, 0x06A9},
        {"Persian letters, digits kept", false, true, U'5', 0x06A9},
    };
    // The two options work together on digits: arabicIndicDigits decides whether 5 is replaced at
    // all, and persianForms then picks U+06F5 over U+0665. On its own persianForms changes the
    // letter kaf but leaves the 5.
    for (const auto& c : cases) {
        ShapingOptions options;
        options.arabicIndicDigits = c.indic;
        options.persianForms = c.persian;
        ShapedText shaped = ShapeText("ك 5", *arabic, options);
        ASSERT_EQ(shaped.styled.text.size(), 3u) << c.what;
        EXPECT_EQ(shaped.styled.text[0], c.kaf) << c.what;
        EXPECT_EQ(shaped.styled.text[2], c.digit) << c.what;
    }
}

TEST_F(ShapingTest, RichTextTagsStayOutOfTheShapedTextAndColourTheirLetters) {
    ShapingOptions tags, literal;
    literal.richText = false;
    ShapedText parsed = ShapeText("<color=#ff0000>سلام</color> 3", *arabic, tags);
    EXPECT_EQ(parsed.styled.text, DecodeUtf8("سلام 3"));
    const auto& styleOfFirst = parsed.styled.styles[parsed.styled.styleOf[0]];
    EXPECT_EQ(styleOfFirst.color, glm::vec4(1, 0, 0, 1));
    // Index 5 is the digit after four letters and a space. It lies outside the tag, so it is back
    // to plain white.
    EXPECT_EQ(parsed.styled.styles[parsed.styled.styleOf[5]].color, glm::vec4(1));
    // Joining survives a colour change in the middle of a word.
    ShapedText split = ShapeText("سل<color=red>ام</color>", *arabic, tags);
    ShapedText plain = ShapeText("سلام", *arabic, tags);
    // Colour may split the word into differently styled pieces, but the glyphs must equal those of
    // the plain word, or the letters would come apart at the colour change.
    ASSERT_EQ(split.lines[0].glyphs.size(), plain.lines[0].glyphs.size());
    for (size_t i = 0; i < plain.lines[0].glyphs.size(); ++i)
        EXPECT_EQ(split.lines[0].glyphs[i].glyph, plain.lines[0].glyphs[i].glyph);
    ShapedText raw = ShapeText("<b>x</b>", *latin, literal);
    EXPECT_EQ(raw.styled.text, U"<b>x</b>");
    ShapedText unknown = ShapeText("a<wobble>b", *latin, tags);
    EXPECT_EQ(unknown.styled.text, U"a<wobble>b") << "unknown tags stay as written";
}

TEST_F(ShapingTest, MissingGlyphFallsBackToAnotherLoadedFont) {
    // An Arabic letter the Latin font lacks must come from Amiri, not draw a box.
    char32_t onlyInAmiri = 0;
    // Searches for a letter that only the Arabic font has, so the test doesn't depend on the exact
    // coverage of the Latin one. Zero means none was found.
    for (char32_t cp = 0x0620; cp < 0x06FF && !onlyInAmiri; ++cp)
        if (!latin->font->HasGlyph(cp) && arabic->font->HasGlyph(cp)) onlyInAmiri = cp;
    ASSERT_NE(onlyInAmiri, 0u);
    ShapedLine line = ShapeOneLine("Level " + EncodeUtf8(std::u32string(1, onlyInAmiri)), *latin);
    ASSERT_FALSE(line.glyphs.empty());
    // Glyph 0 is the font's own "missing character" box.
    for (const auto& g : line.glyphs) EXPECT_NE(g.glyph, 0u);
    // "Level " has six characters, so the added letter is at index 6. Each glyph records the font
    // it came from, which may differ from the one asked for.
    EXPECT_EQ(GlyphOfCluster(line, 6)->font, arabic->font.get());
    ShapedLine cyrillicInArabic = ShapeOneLine("Ж", *arabic);
    ASSERT_EQ(cyrillicInArabic.glyphs.size(), 1u);
    EXPECT_NE(cyrillicInArabic.glyphs[0].glyph, 0u);
    EXPECT_EQ(cyrillicInArabic.glyphs[0].font, latin->font.get()) << "Cyrillic comes from DejaVu";
}

TEST_F(ShapingTest, WrapsAtSpacesAndKeepsLongWordsWhole) {
    ShapingOptions options;
    options.wrapWidth = 4.0f;   // ems
    ShapedText shaped = ShapeText("one two three four five six", *latin, options);
    EXPECT_GT(shaped.lines.size(), 1u);
    for (const auto& line : shaped.lines) EXPECT_LE(line.width, 4.0f + 1e-3f);
    options.wrapWidth = 0.5f;
    ShapedText tiny = ShapeText("ab", *latin, options);
    EXPECT_EQ(tiny.lines.size(), 1u) << "a word wider than the box stays whole";
    options.wrapWidth = 3.0f;
    ShapedText german = ShapeText("Level \xC3\xBC" "berspringen", *latin, options);
    ASSERT_EQ(german.lines.size(), 2u) << "two words, two lines, never a broken word";
    EXPECT_EQ(german.lines[1].glyphs.size(), 12u);
    ShapedText paragraphs = ShapeText("a\nb\r\n\nc", *latin, {});
    EXPECT_EQ(paragraphs.lines.size(), 4u);
}

TEST_F(ShapingTest, MissingOrDamagedFontIsLoggedAndReplacedByTheDefault) {
    auto missing = FontLibrary::Load("Fonts/NoSuchFont");
    ASSERT_TRUE(missing->font);
    EXPECT_EQ(missing->font, latin->font);
    EXPECT_FALSE(FontLibrary::IsLoaded("Fonts/NoSuchFont"));
    EXPECT_TRUE(Log::Contains("Fonts/NoSuchFont"));

    const auto folder = std::filesystem::temp_directory_path() / "skarvelo-font-test";
    std::filesystem::create_directories(folder / "Fonts");
    std::ofstream(folder / "Fonts" / "Broken.ttf") << "this is not a font";
    // The generated content stays as the second root, because the default font must still be found
    // once the cache is cleared.
    ResourceStore::SetRoots({folder, SKARVELO_GENERATED_CONTENT_DIR});
    // Forces later loads to read from the new roots. The fixture's own fonts stay alive through
    // their shared pointers.
    FontLibrary::Clear();
    auto broken = FontLibrary::Load("Fonts/Broken");
    EXPECT_TRUE(Log::Contains("Font 'Fonts/Broken' is damaged"));
    ASSERT_TRUE(broken->font);
    // Compared by name, since the default may have been loaded anew after the clear and be a
    // different object from the fixture's.
    EXPECT_EQ(broken->font->name(), FontLibrary::kDefaultFont);
    EXPECT_FALSE(ShapeText("still drawn", *broken, {}).lines[0].glyphs.empty());
    // The roots go back before the folder is deleted, and the cache is cleared again so that no
    // font loaded from the temporary roots is left for later tests.
    ResourceStore::ResetRoots();
    FontLibrary::Clear();
    std::filesystem::remove_all(folder);
}

TEST_F(ShapingTest, MalformedUtf8DecodesToReplacementCharacters) {
    // C3 opens a two-byte character, but the text ends there, so it becomes one replacement
    // character.
    EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");
    // After E0 the next byte must be at least A0, so 80 can't continue it and each of the three
    // bytes is replaced separately.
    EXPECT_EQ(DecodeUtf8("\xE0\x80\x80"), U"\uFFFD\uFFFD\uFFFD") << "overlong form";
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(U"Жس😀")), U"Жس😀");
    // The letter takes one UTF-16 unit and the emoji, being above U+FFFF, a pair: 1 + 2 = 3.
    EXPECT_EQ(Utf16Length("a😀"), 3u);
}

// Best fit: a label too large for its box shrinks to the largest size that fits, never below its
// minimum; one that fits keeps its size; one that cannot fit even at the minimum says it overflows.
TEST_F(ShapingTest, BestFitShrinksALabelToItsBoxDownToItsMinimum) {
    struct Case {
        const char* text;
        glm::vec2 box;
        bool wrap;
        float minimum;
        bool shrinks, overflows;
    };
    const Case cases[] = {
        {"Play", {400, 60}, false, 20, false, false},
        {"Einstellungen", {240, 60}, false, 20, true, false},
        {"Level \xC3\xBC" "berspringen", {220, 110}, true, 20, true, false},
        {"Einstellungen", {60, 60}, false, 30, true, true},
        {"Einstellungen", {240, 60}, false, 0, false, true},   // best fit off: it spills and says so
    };
    for (const Case& c : cases) {
        Text label;
        label.SetText(c.text);
        label.SetFontSize(44);
        label.SetWrap(c.wrap);
        label.SetBestFit(c.minimum);
        const TextLayout& layout = label.Layout(c.box, 1.0f);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(layout.fontSize < 44.0f, c.shrinks);
        EXPECT_EQ(layout.overflows, c.overflows);
        EXPECT_GE(layout.fontSize, c.minimum);
        if (!c.overflows) {
            EXPECT_LE(layout.size.x, c.box.x + 0.5f);
        }
        if (c.shrinks && !c.overflows) {
            // The largest size that fits: a little larger no longer does.
            Text bigger;
            bigger.SetText(c.text);
            bigger.SetFontSize(layout.fontSize + 1.0f);
            bigger.SetWrap(c.wrap);
            const TextLayout& over = bigger.Layout(c.box, 1.0f);
            EXPECT_TRUE(over.size.x > c.box.x + 0.5f || over.size.y > c.box.y + 0.5f);
        }
    }
    // Two words that would just fit on two lines stay on one, a little smaller.
    Text caption;
    caption.SetText("N\xC3\xA4" "chstes Level");
    caption.SetFontSize(44);
    caption.SetBestFit(24);
    const TextLayout& oneLine = caption.Layout({276, 102}, 1.0f);
    EXPECT_EQ(oneLine.lineCount, 1);
    EXPECT_GE(oneLine.fontSize, 44 * 0.8f);
    EXPECT_FALSE(oneLine.overflows);
}

}  // namespace
}  // namespace engine
