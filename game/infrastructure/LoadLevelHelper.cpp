/*
 * Wipes the temporary level record on entering the main menu; any other scene key returns early
 * and leaves crashes, score and checkpoint alone.
 */
#include "game/infrastructure/LoadLevelHelper.h"

#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/persistence/GameConstants.h"

namespace game {

void LoadLevelHelper::SceneLoaded(const std::string& sceneKey) {
    if (sceneKey != GameConstants::MainMenuSceneKey) return;
    if (auto* container = ManagersContainer::Instance()) container->TempLevelDataManager().Cleanup();
}

}  // namespace game
