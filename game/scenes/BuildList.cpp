/*
 * Pairs each scene's key with the function that fills it and hands the list to the engine; the
 * order of entries is the scene order.
 */
#include "game/scenes/BuildList.h"

#include "game/persistence/GameConstants.h"

namespace game {

std::vector<engine::SceneManager::BuildEntry> GameBuildList() {
    return {
        {SplashSceneKey, &BuildSplashScene},
        {GameConstants::MainMenuSceneKey, &BuildMainMenuScene},
        {GameConstants::GameSceneKey, &BuildGameScene},
    };
}

void RegisterBuildList() {
    engine::SceneManager::SetBuildList(GameBuildList());
}

}  // namespace game
