// The language service: loading, fallback, lookups, reloads and the events they raise.
#include "engine/core/SceneObject.h"
#include "unit/localisation/LocalisationFixture.h"

namespace localisation_test {
namespace {

// The key "Level {0}" and its text "Level {0} of {1}" differ on purpose: the key is matched as
// plain text, and only the text found is filled with values. Other tests use <r> as the root, so
// the root's name does not matter.
const char* kEnglish = R"(<?xml version="1.0" encoding="utf-8"?>
<resources>
  <string name="PLAY">Play</string>
  <string name="LOCKED">Locked</string>
  <string name="Level {0}">Level {0} of {1}</string>
</resources>)";

class LocalisationServiceTest : public LocalisationFixture {
protected:
    ChangeCounter _counter;
};

// Installing a source reads nothing; the first read waits for a load or a lookup.
TEST_F(LocalisationServiceTest, FreshProcessStartsInEnglishWithNothingLoaded) {
    EXPECT_EQ(Localisation::CurrentLanguage, GameLanguage::English);
    EXPECT_FALSE(Localisation::IsLanguageLoaded());
    EXPECT_EQ(Localisation::EntryCount(), 0u);
    EXPECT_EQ(_source->reads, 0);
}

TEST_F(LocalisationServiceTest, LoadsTheCurrentLanguagesFileAndAnswersLookups) {
    AddFile("English", kEnglish);
    AddFile("Arabic", R"(<r><string name="PLAY">العب</string></r>)");
    Localisation::CurrentLanguage = GameLanguage::Arabic;
    Localisation::LoadLanguage();
    EXPECT_TRUE(Localisation::IsLanguageLoaded());
    EXPECT_EQ(Localisation::GetString("PLAY"), "العب");
    EXPECT_EQ(Localisation::LoadedResourceName(), "Loki/Arabic");
    EXPECT_EQ(ErrorCount(), 0u);
}

// The fallback changes only the table. CurrentLanguage still says Arabic, and the load counts as a
// success, so subscribers are told once, just as for a file that was found.
TEST_F(LocalisationServiceTest, MissingFileFallsBackToEnglishAndKeepsTheRequestedLanguage) {
    AddFile("English", kEnglish);
    Localisation::CurrentLanguage = GameLanguage::Arabic;
    Localisation::LanguageChanged.Subscribe(&_counter, &ChangeCounter::OnLanguageChanged);
    Localisation::LoadLanguage();
    EXPECT_EQ(Localisation::CurrentLanguage, GameLanguage::Arabic);
    EXPECT_EQ(Localisation::GetString("PLAY"), "Play");
    EXPECT_EQ(_counter.count, 1);
    EXPECT_TRUE(engine::Log::Contains("Файл с языком Arabic не найден, загружен стандартный: English"));
}

// A well-formed root without children is a valid, empty language, unlike a file with empty text,
// which is a fault and raises no event.
TEST_F(LocalisationServiceTest, FileWithoutEntriesLoadsAnEmptyTableAndStillRaisesTheEvent) {
    AddFile("English", "<resources/>");
    Localisation::LanguageChanged.Subscribe(&_counter, &ChangeCounter::OnLanguageChanged);
    Localisation::LoadLanguage();
    EXPECT_TRUE(Localisation::IsLanguageLoaded());
    EXPECT_EQ(_counter.count, 1);
    EXPECT_EQ(Localisation::GetString("PLAY"), "^PLAY");
}

TEST_F(LocalisationServiceTest, LookupsAreExactInCaseAndSpace) {
    AddFile("English", kEnglish);
    Localisation::LoadLanguage();
    for (const char* key : {"play", "PLAY ", " PLAY", "Play"}) {
        // Cleared for each key so that a message about an earlier key cannot satisfy the check
        // below. The quotes in the message show a leading or trailing space.
        engine::Log::ClearCaptured();
        EXPECT_EQ(Localisation::GetString(key), std::string("^") + key) << key;
        EXPECT_TRUE(engine::Log::Contains(std::string("Unknown string: '") + key + "'")) << key;
    }
}

TEST_F(LocalisationServiceTest, MissingKeyNamesTheAskingSceneObject) {
    AddFile("English", kEnglish);
    Localisation::LoadLanguage();
    auto& panel = engine::SceneObject::Create("Panel");
    // The parent makes the logged path "Panel/Title", which tells apart labels that share a name.
    // The object passed to the lookup affects the log and not the answer.
    auto& label = engine::SceneObject::Create("Title", &panel.transform());
    EXPECT_EQ(Localisation::GetString("NOPE", &label), "^NOPE");
    EXPECT_TRUE(engine::Log::Contains("Unknown string: 'NOPE'"));
    EXPECT_TRUE(engine::Log::Contains("Panel/Title"));
}

TEST_F(LocalisationServiceTest, FirstOfTwoEqualKeysWinsOnEveryReload) {
    AddFile("English", R"(<r><string name="K">first</string><string name="K">second</string>
                          <string name="K">third</string></r>)");
    // Three equal keys give two duplicate lines and one entry. The second pass shows that a reload
    // starts from an empty table: if the old K were still there, all three elements would be
    // reported.
    for (int load = 0; load < 2; ++load) {
        engine::Log::ClearCaptured();
        Localisation::LoadLanguage();
        EXPECT_EQ(Localisation::GetString("K"), "first");
        EXPECT_EQ(LinesContaining("Alias 'K' уже существует в файле English"), 2u);
        EXPECT_EQ(Localisation::EntryCount(), 1u);
    }
}

TEST_F(LocalisationServiceTest, EveryLoadRaisesTheEventOnceAndRebuildsTheTable) {
    AddFile("English", kEnglish);
    AddFile("German", R"(<r><string name="PLAY">Spielen</string></r>)");
    Localisation::LanguageChanged.Subscribe(&_counter, &ChangeCounter::OnLanguageChanged);
    Localisation::LoadLanguage();
    // Loading the same language again is not skipped; it raises the event a second time.
    Localisation::LoadLanguage();
    EXPECT_EQ(_counter.count, 2);
    Localisation::CurrentLanguage = GameLanguage::German;
    Localisation::LoadLanguage();
    EXPECT_EQ(_counter.count, 3);
    EXPECT_EQ(Localisation::GetString("PLAY"), "Spielen");
    EXPECT_EQ(Localisation::GetString("LOCKED"), "^LOCKED");  // the English table is gone
}

// Both subscribers look up words from inside the event, so the table must be complete before the
// event is raised. The recorded order is the order of subscription.
TEST_F(LocalisationServiceTest, SubscribersSeeTheNewTableAndRunInOrder) {
    AddFile("English", kEnglish);
    std::vector<std::string> seen;
    Localisation::LanguageChanged.Subscribe([&] { seen.push_back("a:" + Localisation::GetString("PLAY")); });
    Localisation::LanguageChanged.Subscribe([&] { seen.push_back("b:" + Localisation::GetString("LOCKED")); });
    Localisation::LoadLanguage();
    EXPECT_EQ(seen, (std::vector<std::string>{"a:Play", "b:Locked"}));
}

// Unsubscribe is given the same object and member function as Subscribe; together they identify
// the subscription to remove.
TEST_F(LocalisationServiceTest, UnsubscribedTargetIsNoLongerCalled) {
    AddFile("English", kEnglish);
    Localisation::LanguageChanged.Subscribe(&_counter, &ChangeCounter::OnLanguageChanged);
    Localisation::LanguageChanged.Unsubscribe(&_counter, &ChangeCounter::OnLanguageChanged);
    Localisation::LoadLanguage();
    EXPECT_EQ(_counter.count, 0);
}

TEST_F(LocalisationServiceTest, FirstLookupDetectsTheDeviceLanguageAndLoadsOnce) {
    AddFile("English", kEnglish);
    AddFile("Spanish", R"(<r><string name="PLAY">Jugar</string></r>)");
    // Neither the region nor the encoding suffix keeps this locale from matching Spanish. The
    // override has to be set before the first lookup, since that is when detection runs.
    engine::Device::SetLocaleOverride("es_MX.UTF-8");
    EXPECT_EQ(Localisation::GetString("PLAY"), "Jugar");
    EXPECT_EQ(Localisation::CurrentLanguage, GameLanguage::Spanish);
    EXPECT_TRUE(engine::Log::Contains("LoadLanguage: Spanish"));
    // The count is remembered rather than fixed, because the point is only that a second lookup
    // reads nothing more.
    int reads = _source->reads;
    Localisation::GetString("PLAY");
    EXPECT_EQ(_source->reads, reads);
}

// An explicit load settles the language. If the first lookup still ran detection, it could replace
// the chosen Turkish with the device's language. Detection logs a "LoadLanguage: " line, so the
// absence of that line shows it did not run.
TEST_F(LocalisationServiceTest, LookupAfterAnExplicitLoadDoesNotDetect) {
    AddFile("English", kEnglish);
    AddFile("Turkish", R"(<r><string name="PLAY">Oyna</string></r>)");
    Localisation::CurrentLanguage = GameLanguage::Turkish;
    Localisation::LoadLanguage();
    EXPECT_EQ(Localisation::GetString("PLAY"), "Oyna");
    EXPECT_EQ(Localisation::CurrentLanguage, GameLanguage::Turkish);
    EXPECT_FALSE(engine::Log::Contains("LoadLanguage: "));
}

TEST_F(LocalisationServiceTest, GetStringWithValuesFillsPlaceholdersInOrder) {
    AddFile("English", kEnglish);
    Localisation::LoadLanguage();
    // The key finds "Level {0} of {1}", then 3 and 15 take places 0 and 1. An unknown key goes
    // through the same filling, so "^Missing {0}" becomes "^Missing x".
    EXPECT_EQ(Localisation::GetStringWithValues("Level {0}", {"3", "15"}), "Level 3 of 15");
    EXPECT_EQ(Localisation::GetStringWithValues("Missing {0}", {"x"}), "^Missing x");  // caret form, formatted
}

}  // namespace
}  // namespace localisation_test
