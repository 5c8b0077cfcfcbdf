#include "game/cheats/CheatsInstall.h"

#include "engine/core/SceneObject.h"
#include "game/cheats/Cheats.h"
#include "game/cheats/CheatsFacts.h"
#include "game/cheats/CheatsStaticData.h"
#include "game/level/LevelSnapshot.h"
#include "game/persistence/GameConstants.h"
#include "game/scenes/SceneAddOns.h"

namespace game::cheats {

namespace {
constexpr const char* AddOnName = "cheats";
}

void AddCheatsToScene() {
    CheatsStaticData::Register();
    engine::SceneObject::Create("Cheats").AddComponent<Cheats>();
}

// The main menu and the level scene carry the panel; the splash has nothing to test.
void InstallCheats() {
    CheatsStaticData::Register();
    SceneAddOns::Install(AddOnName, [](const std::string& scene) {
        if (scene == GameConstants::MainMenuSceneKey || scene == GameConstants::GameSceneKey) AddCheatsToScene();
    });
    LevelSnapshot::AddFactsSource(AddOnName, &CheatsFacts);
}

void UninstallCheats() {
    SceneAddOns::Remove(AddOnName);
    LevelSnapshot::RemoveFactsSource(AddOnName);
}

}  // namespace game::cheats
