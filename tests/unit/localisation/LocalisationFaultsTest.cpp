// Packaging faults of the language files: each ends the load with one clear line and nothing else.
#include "unit/localisation/LocalisationFixture.h"

namespace localisation_test {
namespace {

class LocalisationFaultsTest : public LocalisationFixture {
protected:
    // Counts notifications only; a load that ends in a fault must leave it at zero.
    ChangeCounter _counter;
};

// One faulty English file and what the load must leave behind. The expected text holds line and
// column counted from 1: "not xml at all" has 14 characters, so its fault is reported at 1:15,
// just past the end.
struct FaultCase {
    const char* what;
    const char* xml;
    const char* expected;  // fragment of the one error line
    // Ill-formed XML keeps nothing, even when a complete entry comes before the fault. A nameless
    // element in well-formed XML ends the reading there, so A is kept and C, which follows it, is
    // not: 1.
    size_t entriesKept;
};

TEST_F(LocalisationFaultsTest, FaultyFileEndsTheLoadWithOneLineNamingFileLineAndColumn) {
    const FaultCase cases[] = {
        {"unclosed element", "<r>\n  <string name=\"A\">a</string>\n  <string name=\"B\">b\n</r>",
         "Loki/English:4:3: not well-formed XML", 0},
        {"garbage", "not xml at all", "Loki/English:1:15: not well-formed XML: No document element found", 0},
        {"empty text", "", "Loki/English:1:1: not well-formed XML", 0},
        {"two roots", "<a/>\n<b/>", "Loki/English:2:1: not well-formed XML: More than one root", 0},
        {"string without name",
         "<r>\n<string name=\"A\">a</string>\n  <string id=\"B\">b</string>\n<string name=\"C\">c</string></r>",
         "Loki/English:3:3: <string> element without a \"name\" attribute", 1},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from a reset service with the source put back and the log and
        // counter cleared, so the counts below belong to this case alone. AddFile replaces the
        // previous case's English file.
        Localisation::Reset();
        Localisation::SetSource(_source);
        engine::Log::ClearCaptured();
        _counter.count = 0;
        AddFile("English", c.xml);
        Localisation::LanguageChanged.Subscribe(&_counter, &ChangeCounter::OnLanguageChanged);
        Localisation::LoadLanguage();
        EXPECT_FALSE(Localisation::IsLanguageLoaded());
        EXPECT_EQ(_counter.count, 0);
        EXPECT_EQ(Localisation::EntryCount(), c.entriesKept);
        // This has to stop the test on failure, because back() below needs at least one captured
        // line. It also skips the remaining cases.
        ASSERT_EQ(ErrorCount(), 1u);
        EXPECT_NE(engine::Log::Captured().back().text.find(c.expected), std::string::npos)
            << engine::Log::Captured().back().text;
    }
}

TEST_F(LocalisationFaultsTest, EntriesBeforeAMissingNameStayUsable) {
    AddFile("English", R"(<r><string name="PLAY">Play</string><string>x</string><string name="B">b</string></r>)");
    Localisation::LoadLanguage();
    EXPECT_EQ(Localisation::GetString("PLAY"), "Play");
    // B stands after the nameless element, so it never reached the table and the lookup gives the
    // key back with a caret.
    EXPECT_EQ(Localisation::GetString("B"), "^B");
}

// With no file at all there are two errors, one for the requested language and one for the English
// fallback. The request stays French and subscribers hear nothing.
TEST_F(LocalisationFaultsTest, MissingEnglishIsReportedOnceAfterTheMissingLanguage) {
    Localisation::CurrentLanguage = GameLanguage::French;
    Localisation::LanguageChanged.Subscribe(&_counter, &ChangeCounter::OnLanguageChanged);
    Localisation::LoadLanguage();
    EXPECT_FALSE(Localisation::IsLanguageLoaded());
    EXPECT_EQ(_counter.count, 0);
    EXPECT_EQ(Localisation::CurrentLanguage, GameLanguage::French);
    ASSERT_EQ(ErrorCount(), 2u);
    EXPECT_TRUE(engine::Log::Contains("Файл с языком French не найден"));
    EXPECT_TRUE(engine::Log::Contains("Language file Loki/English: missing"));
}

// The missing closing tag makes the file ill-formed. A failed load still counts as the attempt,
// otherwise 50 labels would mean 50 reads and 50 error lines.
TEST_F(LocalisationFaultsTest, BrokenFileIsReadAndReportedOnceHoweverManyLabelsAsk) {
    engine::Device::SetLocaleOverride("en_GB");
    AddFile("English", "<r><string name=\"PLAY\">Play</string>");
    // The first of these lookups detects the language and starts the load; the other 49 answer
    // from the state it left.
    for (int label = 0; label < 50; ++label) EXPECT_EQ(Localisation::GetString("PLAY"), "^PLAY");
    EXPECT_EQ(LinesContaining("not well-formed XML"), 1u);
    EXPECT_EQ(LinesContaining("LoadLanguage: "), 1u);
    EXPECT_EQ(_source->reads, 1);
    // An explicit reload (the developer's language switcher) tries again.
    AddFile("English", "<r><string name=\"PLAY\">Play</string></r>");
    Localisation::LoadLanguage();
    EXPECT_EQ(Localisation::GetString("PLAY"), "Play");
}

// A broken German file used to leave half a table: its file:line:column line, then one
// "Unknown string" line per label at every menu visit, and raw keys on screen.
TEST_F(LocalisationFaultsTest, ABrokenLanguageFileFallsBackToEnglishAndEachMissingKeyIsLoggedOnce) {
    AddFile("English", R"(<r><string name="PLAY">Play</string><string name="LOCKED">Locked</string></r>)");
    AddFile("German", "<r>\n<string name=\"PLAY\">Spielen</string>\n<string name=\"LOCKED\">Gesperrt</r>");
    Localisation::CurrentLanguage = GameLanguage::German;
    Localisation::LanguageChanged.Subscribe(&_counter, &ChangeCounter::OnLanguageChanged);
    Localisation::LoadLanguage();
    EXPECT_TRUE(Localisation::IsLanguageLoaded());
    EXPECT_EQ(_counter.count, 1);
    EXPECT_EQ(Localisation::CurrentLanguage, GameLanguage::German) << "the requested language stays, as for a missing file";
    EXPECT_EQ(Localisation::LoadedResourceName(), "Loki/English");
    EXPECT_EQ(LinesContaining("Loki/German:3:"), 1u);
    EXPECT_EQ(LinesContaining("English stands in for this run"), 1u);
    for (int visit = 0; visit < 3; ++visit) {
        EXPECT_EQ(Localisation::GetString("PLAY"), "Play");
        EXPECT_EQ(Localisation::GetString("LOCKED"), "Locked");
        EXPECT_EQ(Localisation::GetString("GARAGE"), "^GARAGE");
    }
    EXPECT_EQ(LinesContaining("Unknown string: 'GARAGE'"), 1u);
    EXPECT_EQ(ErrorCount(), 3u);
}

}  // namespace
}  // namespace localisation_test
