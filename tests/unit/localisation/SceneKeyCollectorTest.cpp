// Listing the keys the localised labels of scenes ask for, inactive panels included.
#include "engine/core/SceneManager.h"
#include "game/localisation/AuthoredKeySource.h"
#include "game/localisation/SceneKeyCollector.h"
#include "unit/localisation/LocalisationFixture.h"

namespace localisation_test {
namespace {

using Localisationw::Scripts::AuthoredKeys;

// Stands in for a localised label: it reports the keys it was built with and needs no text
// component or language file.
class KeyedProbe : public engine::Component, public Localisationw::Scripts::AuthoredKeySource {
public:
    explicit KeyedProbe(std::vector<std::string> keys) : _keys(std::move(keys)) {}
    void CollectAuthoredKeys(std::vector<std::string>& keys) const override {
        // Adds to the list without clearing it, so keys already gathered there are kept.
        keys.insert(keys.end(), _keys.begin(), _keys.end());
    }

private:
    std::vector<std::string> _keys;
};

class SceneKeyCollectorTest : public LocalisationFixture {};

TEST_F(SceneKeyCollectorTest, CollectsEveryScenesKeysWithWhereTheyAreAsked) {
    engine::SceneManager::SetBuildList({
        {"Menu",
         [](engine::Scene&) {
             auto& canvas = engine::SceneObject::Create("Canvas");
             auto& popup = engine::SceneObject::Create("Popup", &canvas.transform());
             popup.AddComponent<KeyedProbe>(std::vector<std::string>{"PLAY", "LOCKED"});
             // A popup that starts hidden is still part of its scene, so its keys must be found.
             popup.SetActive(false);
         }},
        {"Game",
         [](engine::Scene&) {
             auto& hud = engine::SceneObject::Create("Hud");
             hud.AddComponent<KeyedProbe>(std::vector<std::string>{"PLAY"});
             auto& kept = engine::SceneObject::Create("Kept");
             kept.AddComponent<KeyedProbe>(std::vector<std::string>{"LOADING"});
             // This object outlives a scene change, and its key must still be listed just once.
             engine::DontDestroyOnLoad(kept);
         }},
    });
    AuthoredKeys keys = Localisationw::Scripts::CollectBuildListKeys();
    // Four requests share three distinct keys. The size is checked before the lookups below,
    // because operator[] would add a key that is absent.
    ASSERT_EQ(keys.size(), 3u);
    // The places follow the build list's order, each written as the scene and then the object's
    // path.
    EXPECT_EQ(keys["PLAY"], (std::vector<std::string>{"Menu: Canvas/Popup", "Game: Hud"}));
    EXPECT_EQ(keys["LOCKED"], (std::vector<std::string>{"Menu: Canvas/Popup"}));
    EXPECT_EQ(keys["LOADING"].size(), 1u);
}

}  // namespace
}  // namespace localisation_test
