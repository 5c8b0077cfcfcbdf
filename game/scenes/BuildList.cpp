#include "game/scenes/BuildList.h"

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
}

}  // namespace game
