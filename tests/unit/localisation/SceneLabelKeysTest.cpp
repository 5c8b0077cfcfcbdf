// Every localised label of every scene of the build is authored with a key the language files
// have. New screens are covered as soon as their scene builds them.
#include <set>

#include "engine/core/SceneManager.h"
#include "game/localisation/LanguageFile.h"
#include "game/localisation/SceneKeyCollector.h"
#include "unit/localisation/LocalisationFixture.h"
#include "BuildPaths.h"

namespace localisation_test {
namespace {

using Localisationw::Scripts::FolderTextSource;

class SceneLabelKeysTest : public LocalisationFixture {};

TEST_F(SceneLabelKeysTest, EveryAuthoredKeyOfTheBuildIsInTheLanguageFiles) {
    ASSERT_GE(engine::SceneManager::sceneCountInBuild(), 3);
    FolderTextSource source(SKARVELO_CONTENT_DIR);
    std::optional<std::string> english = source.LoadText("Loki/English");
    ASSERT_TRUE(english);
    engine::XmlDocument document;
    Localisationw::Scripts::LanguageFileContent content = Localisationw::Scripts::ReadLanguageFile(document, *english);
    ASSERT_FALSE(content.fault);
    std::set<std::string> known;
    for (auto& entry : content.entries) known.insert(entry.key);

    Localisationw::Scripts::AuthoredKeys keys = Localisationw::Scripts::CollectBuildListKeys();
    for (auto& [key, askedBy] : keys) {
        if (known.contains(key)) continue;
        std::string where;
        for (auto& place : askedBy) where += "\n    " + place;
        ADD_FAILURE() << "\"" << key
                      << "\" is not a key of content/Loki (add it to all eight files); asked by:" << where;
    }
    // The other shipped files are held to English's key set by ShippedLanguageFilesTest.
    RecordProperty("authoredKeys", static_cast<int>(keys.size()));
}

}  // namespace
}  // namespace localisation_test
