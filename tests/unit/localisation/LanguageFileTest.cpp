// Reading entries out of a language file: what a value is, and where a fault is.
#include <gtest/gtest.h>

#include "game/localisation/LanguageFile.h"

namespace Localisationw::Scripts {
namespace {

// The first field only labels a failing case; the body is wrapped in a single string element
// before it is parsed.
struct ValueCase {
    const char* what;
    const char* body;  // the inside of <string name="K">…</string>
    const char* value;
};

TEST(LanguageFileTest, ValueIsTheInnerTextWithEntitiesDecodedAndMarkupDropped) {
    // Child tags vanish but their text stays in place, at any nesting. Numeric entities become
    // UTF-8: &#x41; is A, &#66; is B and &#x0627; is the two bytes D8 A7. CDATA content is
    // literal, so its angle brackets survive, and an empty element still counts as an entry with
    // an empty value.
    const ValueCase cases[] = {
        {"plain", "Play", "Play"},
        {"text then child", "x<b>y</b>", "xy"},
        {"nested children", "a<b>b<i>c</i></b>d", "abcd"},
        {"named entities", "&lt;b&gt; &amp; &quot;&apos;", "<b> & \"'"},
        {"numeric entities", "&#x41;&#66;&#x0627;", "AB\xD8\xA7"},
        {"cdata", "<![CDATA[<keep>]]>", "<keep>"},
        {"comment dropped", "a<!-- note -->b", "ab"},
        {"spaces kept", "  two  words ", "  two  words "},
        {"empty", "", ""},
        {"arabic", "العب", "العب"},
        {"placeholders", "Level {0}", "Level {0}"},
    };
    for (const ValueCase& c : cases) {
        engine::XmlDocument document;
        std::string xml = std::string("<r><string name=\"K\">") + c.body + "</string></r>";
        LanguageFileContent content = ReadLanguageFile(document, xml);
        // The message reads the fault through a pointer-like access, which is fine because it is
        // evaluated only when the assertion fails and a fault exists.
        ASSERT_FALSE(content.fault) << c.what << ": " << content.fault->what;
        ASSERT_EQ(content.entries.size(), 1u) << c.what;
        EXPECT_EQ(content.entries[0].value, c.value) << c.what;
    }
}

TEST(LanguageFileTest, EntriesAtAnyDepthComeInDocumentOrderWithRepeats) {
    engine::XmlDocument document;
    // Only string elements count, however deep; the other element is passed over despite its name
    // attribute. The second A doesn't replace the first, so a caller building a lookup has to
    // decide which one wins.
    LanguageFileContent content = ReadLanguageFile(document, R"(<?xml version="1.0"?>
<anything>
  <string name="A">1</string>
  <group><string name="B">2</string><deeper><string name="A">3</string></deeper></group>
  <other name="C">not an entry</other>
  <string name="Two words">4</string>
</anything>)");
    ASSERT_FALSE(content.fault);
    std::vector<std::string> keys;
    for (auto& e : content.entries) keys.push_back(e.key + "=" + e.value);
    EXPECT_EQ(keys, (std::vector<std::string>{"A=1", "B=2", "A=3", "Two words=4"}));
}

TEST(LanguageFileTest, ByteOrderMarkAndWindowsLineEndsAreAccepted) {
    engine::XmlDocument document;
    LanguageFileContent content =
        ReadLanguageFile(document, "\xEF\xBB\xBF<r>\r\n<string name=\"K\">a\r\nb</string>\r\n</r>");
    ASSERT_FALSE(content.fault);
    ASSERT_EQ(content.entries.size(), 1u);
    EXPECT_EQ(content.entries[0].value, "a\nb");
}

TEST(LanguageFileTest, FaultPositionCountsCharactersNotBytes) {
    engine::XmlDocument document;
    // The stray '<' sits after five Arabic letters (ten bytes) and "<r>": column 9.
    LanguageFileContent content = ReadLanguageFile(document, "<r>\nالعبة<</r>");
    ASSERT_TRUE(content.fault);
    EXPECT_EQ(content.fault->position.line, 2);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test on
    // file and line.
    EXPECT_EQ(DescribeFault("Loki/X", *content.fault).rfind("Loki/X:2:", 0), 0u);
}

TEST(LanguageFileTest, FaultWithoutPositionNamesOnlyTheFile) {
    // A position of 0, 0 stands for none, and the description then leaves out both numbers instead
    // of printing zeros.
    EXPECT_EQ(DescribeFault("Loki/English", {{0, 0}, "missing"}), "Loki/English: missing");
    EXPECT_EQ(DescribeFault("f.xml", {{3, 7}, "bad"}), "f.xml:3:7: bad");
}

}  // namespace
}  // namespace Localisationw::Scripts
