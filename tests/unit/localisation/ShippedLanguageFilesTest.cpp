// The language files the game ships: complete, consistent with each other, and loadable.
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "game/localisation/LanguageFile.h"
#include "unit/localisation/LocalisationFixture.h"
#include "BuildPaths.h"

namespace localisation_test {
namespace {

using Localisationw::Scripts::FolderTextSource;
using Localisationw::Scripts::GameLanguageFromName;
using Localisationw::Scripts::LanguageFileContent;

const char* const kShipped[] = {"English", "Arabic", "Russian", "Spanish", "French", "German", "Portuguese", "Turkish"};

LanguageFileContent ReadShipped(const std::string& language, engine::XmlDocument& document) {
    FolderTextSource source(SKARVELO_CONTENT_DIR);
    std::optional<std::string> text = source.LoadText("Loki/" + language);
    EXPECT_TRUE(text) << "no file for " << language;
    return Localisationw::Scripts::ReadLanguageFile(document, text.value_or(""));
}

std::map<std::string, std::string> EntriesOf(const std::string& language) {
    engine::XmlDocument document;
    LanguageFileContent content = ReadShipped(language, document);
    EXPECT_FALSE(content.fault) << language << ": " << content.fault->what;
    std::map<std::string, std::string> entries;
    for (auto& e : content.entries)
        EXPECT_TRUE(entries.emplace(e.key, e.value).second) << language << " repeats " << e.key;
    return entries;
}

std::set<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::set<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) out.insert(it->str());
    return out;
}

bool HasArabicLetter(const std::string& text) {
    // U+0600..U+06FF start with the UTF-8 lead bytes D8..DB.
    for (unsigned char c : text)
        if (c >= 0xD8 && c <= 0xDB) return true;
    return false;
}

TEST(ShippedLanguageFilesTest, EveryFileHoldsTheSameKeysAsEnglishWithTheSamePlaceholders) {
    std::map<std::string, std::string> english = EntriesOf("English");
    ASSERT_TRUE(english.contains("PLAY"));
    ASSERT_TRUE(english.contains("LOCKED"));
    for (const char* language : kShipped) {
        SCOPED_TRACE(language);
        std::map<std::string, std::string> entries = EntriesOf(language);
        for (auto& [key, value] : english) {
            auto it = entries.find(key);
            if (it == entries.end()) {
                ADD_FAILURE() << language << " lacks " << key;
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << key;
            EXPECT_EQ(PlaceholdersOf(it->second), PlaceholdersOf(value)) << key;
        }
        for (auto& [key, value] : entries) EXPECT_TRUE(english.contains(key)) << language << " has extra key " << key;
    }
}

TEST(ShippedLanguageFilesTest, ArabicIsWrittenInArabicScript) {
    for (auto& [key, value] : EntriesOf("Arabic")) EXPECT_TRUE(HasArabicLetter(value)) << key << " = " << value;
}

TEST(ShippedLanguageFilesTest, EveryFileIsNamedAfterALanguageTheSwitcherCanPick) {
    size_t files = 0;
    for (auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SKARVELO_CONTENT_DIR) / "Loki")) {
        if (entry.path().extension() != ".xml") continue;
        ++files;
        EXPECT_TRUE(GameLanguageFromName(entry.path().stem().string())) << entry.path();
    }
    EXPECT_EQ(files, std::size(kShipped));
}

class ShippedLanguageLoadTest : public LocalisationFixture {};

TEST_F(ShippedLanguageLoadTest, EachLanguageLoadsCleanlyThroughTheService) {
    Localisation::SetSource(std::make_shared<FolderTextSource>(SKARVELO_CONTENT_DIR));
    std::set<std::string> words;
    for (const char* language : kShipped) {
        SCOPED_TRACE(language);
        engine::Log::ClearCaptured();
        Localisation::CurrentLanguage = *GameLanguageFromName(language);
        Localisation::LoadLanguage();
        EXPECT_TRUE(Localisation::IsLanguageLoaded());
        EXPECT_EQ(ErrorCount(), 0u) << engine::Log::Captured().front().text;
        EXPECT_EQ(Localisation::LoadedResourceName(), std::string("Loki/") + language);
        std::string play = Localisation::GetString("PLAY");
        EXPECT_NE(play.front(), '^');
        words.insert(play);
    }
    EXPECT_GE(words.size(), 7u);  // the languages are really different files
}

}  // namespace
}  // namespace localisation_test

namespace localisation_test {
namespace {

TEST_F(ShippedLanguageLoadTest, GameReadsItsFilesThroughTheResourceStore) {
    Localisation::SetSource(nullptr);  // back to the game's own source
    Localisation::CurrentLanguage = GameLanguage::Russian;
    Localisation::LoadLanguage();
    EXPECT_EQ(Localisation::GetString("PLAY"), "Играть");
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace localisation_test
