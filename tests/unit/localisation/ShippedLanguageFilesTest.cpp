// The language files the game ships: complete, consistent with each other, and loadable.
#include <algorithm>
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

// The languages that must be shipped. A new language file has to be added here as well, because
// the number of files is compared with this list.
const char* const kShipped[] = {"English", "Arabic", "Russian", "Spanish", "French", "German", "Portuguese", "Turkish"};

// The caller supplies the document and keeps it alive while it uses the content. A missing file is
// recorded as a failure and then read as empty text, so the caller still gets a result.
LanguageFileContent ReadShipped(const std::string& language, engine::XmlDocument& document) {
    FolderTextSource source(SKARVELO_CONTENT_DIR);
    std::optional<std::string> text = source.LoadText("Loki/" + language);
    EXPECT_TRUE(text) << "no file for " << language;
    return Localisationw::Scripts::ReadLanguageFile(document, text.value_or(""));
}

std::map<std::string, std::string> EntriesOf(const std::string& language) {
    engine::XmlDocument document;
    LanguageFileContent content = ReadShipped(language, document);
    // The message is built only when the check fails, which is when there is a fault to read from.
    EXPECT_FALSE(content.fault) << language << ": " << content.fault->what;
    std::map<std::string, std::string> entries;
    for (auto& e : content.entries)
        EXPECT_TRUE(entries.emplace(e.key, e.value).second) << language << " repeats " << e.key;
    return entries;
}

// Returns a set, so a translation may reorder or repeat placeholders: "{0} of {1}" and "{1}: {0}"
// both give {0} and {1}.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::set<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) out.insert(it->str());
    return out;
}

// One letter is enough, so Arabic text may also hold digits, tags or placeholders. The bytes are
// read as unsigned because a signed char would make them negative and never match; U+0627, for
// example, starts with D8.
bool HasArabicLetter(const std::string& text) {
    // U+0600..U+06FF start with the UTF-8 lead bytes D8..DB.
    for (unsigned char c : text)
        if (c >= 0xD8 && c <= 0xDB) return true;
    return false;
}

TEST(ShippedLanguageFilesTest, EveryFileHoldsTheSameKeysAsEnglishWithTheSamePlaceholders) {
    std::map<std::string, std::string> english = EntriesOf("English");
    // Two keys that must exist, checked first: with an empty English map the comparison from
    // English would have nothing to test.
    ASSERT_TRUE(english.contains("PLAY"));
    ASSERT_TRUE(english.contains("LOCKED"));
    for (const char* language : kShipped) {
        SCOPED_TRACE(language);
        std::map<std::string, std::string> entries = EntriesOf(language);
        // This direction finds keys the file lacks, empty texts and differing placeholders. The
        // loop after it finds keys English does not have, and together they prove the key sets
        // equal.
        for (auto& [key, value] : english) {
            auto it = entries.find(key);
            if (it == entries.end()) {
                ADD_FAILURE() << language << " lacks " << key;
                // There is no entry to compare, but the remaining keys are still checked so that
                // one run lists every gap.
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << key;
            EXPECT_EQ(PlaceholdersOf(it->second), PlaceholdersOf(value)) << key;
        }
        for (auto& [key, value] : entries) EXPECT_TRUE(english.contains(key)) << language << " has extra key " << key;
    }
}

// Letters, not bytes, so an Arabic letter counts once.
std::u32string Letters(const std::string& utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t letter = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length && i + size_t(k) < utf8.size(); ++k) letter = (letter << 6) | (utf8[i + size_t(k)] & 0x3F);
        out.push_back(letter);
        i += size_t(length);
    }
    return out;
}

size_t EditDistance(const std::u32string& a, const std::u32string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The main menu's entries name the screens the player lands on: no two may read almost alike (one
// or two letters apart), or a player cannot tell Settings from Replays at a glance.
TEST(ShippedLanguageFilesTest, MainMenuEntriesReadApart) {
    const char* const entries[] = {"PLAY", "SETTINGS", "RATE US", "SHARE", "REPLAYS", "EXIT"};
    for (const char* language : kShipped) {
        std::map<std::string, std::string> words = EntriesOf(language);
        for (size_t i = 0; i < std::size(entries); ++i)
            for (size_t j = i + 1; j < std::size(entries); ++j) {
                const std::u32string a = Letters(words[entries[i]]), b = Letters(words[entries[j]]);
                EXPECT_GT(EditDistance(a, b), 2u) << language << ": " << entries[i] << " \"" << words[entries[i]]
                                                  << "\" and " << entries[j] << " \"" << words[entries[j]] << "\"";
            }
    }
}

TEST(ShippedLanguageFilesTest, ArabicIsWrittenInArabicScript) {
    for (auto& [key, value] : EntriesOf("Arabic")) EXPECT_TRUE(HasArabicLetter(value)) << key << " = " << value;
}

TEST(ShippedLanguageFilesTest, EveryFileIsNamedAfterALanguageTheSwitcherCanPick) {
    size_t files = 0;
    for (auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SKARVELO_CONTENT_DIR) / "Loki")) {
        // Other files in the folder are ignored and not counted.
        if (entry.path().extension() != ".xml") continue;
        ++files;
        EXPECT_TRUE(GameLanguageFromName(entry.path().stem().string())) << entry.path();
    }
    // Catches a file added or removed without a change to the list above.
    EXPECT_EQ(files, std::size(kShipped));
}

// Unlike the tests above, which only read files, these change the service's static state and so
// need the fixture's resets.
class ShippedLanguageLoadTest : public LocalisationFixture {};

TEST_F(ShippedLanguageLoadTest, EachLanguageLoadsCleanlyThroughTheService) {
    Localisation::SetSource(std::make_shared<FolderTextSource>(SKARVELO_CONTENT_DIR));
    std::set<std::string> words;
    for (const char* language : kShipped) {
        SCOPED_TRACE(language);
        engine::Log::ClearCaptured();
        // The name must be one GameLanguageFromName knows, since the result is used without a
        // check.
        Localisation::CurrentLanguage = *GameLanguageFromName(language);
        Localisation::LoadLanguage();
        EXPECT_TRUE(Localisation::IsLanguageLoaded());
        // The first captured line is read only on failure, when there is at least one.
        EXPECT_EQ(ErrorCount(), 0u) << engine::Log::Captured().front().text;
        EXPECT_EQ(Localisation::LoadedResourceName(), std::string("Loki/") + language);
        std::string play = Localisation::GetString("PLAY");
        EXPECT_NE(play.front(), '^');
        words.insert(play);
    }
    // Eight languages need only seven different words, which leaves room for two of them to share
    // one.
    EXPECT_GE(words.size(), 7u);  // the languages are really different files
}

}  // namespace
}  // namespace localisation_test

namespace localisation_test {
namespace {

// The other load test supplies a folder source itself. This one removes the in-memory source, so
// the load takes the path the running game uses, and a real Russian word proves that a shipped
// file was read.
TEST_F(ShippedLanguageLoadTest, GameReadsItsFilesThroughTheResourceStore) {
    Localisation::SetSource(nullptr);  // back to the game's own source
    Localisation::CurrentLanguage = GameLanguage::Russian;
    Localisation::LoadLanguage();
    EXPECT_EQ(Localisation::GetString("PLAY"), "Играть");
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace localisation_test
