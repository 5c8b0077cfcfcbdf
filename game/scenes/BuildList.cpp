#include "game/scenes/BuildList.h"

#include "game/level/LevelSnapshot.h"
#include "game/menu/MenuSnapshot.h"
#include "game/persistence/GameConstants.h"
#include "game/scenes/SceneAddOns.h"

namespace game {

namespace {

// The scene's own objects, then whatever the build adds to every scene.
engine::SceneManager::BuildEntry Entry(std::string name, void (*build)(engine::Scene&)) {
    return {name, [name, build](engine::Scene& scene) {
                build(scene);
                SceneAddOns::RunFor(name);
            }};
}

}  // namespace

std::vector<engine::SceneManager::BuildEntry> GameBuildList() {
    return {
        Entry(SplashSceneKey, &BuildSplashScene),
        Entry(GameConstants::MainMenuSceneKey, &BuildMainMenuScene),
        Entry(GameConstants::GameSceneKey, &BuildGameScene),
    };
}

void RegisterBuildList() {
    engine::SceneManager::SetBuildList(GameBuildList());
    // The level's snapshot sits below the menu: the menu's facts come in as one of its sources.
    LevelSnapshot::AddFactsSource("menu", &MenuSnapshot::Facts);
}

}  // namespace game
