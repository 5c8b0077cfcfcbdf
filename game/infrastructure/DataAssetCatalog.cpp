/*
 * Binds the data asset's path to its build function and registers the level audio data, so that a
 * later load by path finds its builder.
 */
#include "game/infrastructure/DataAssetCatalog.h"

#include "engine/store/DataAssets.h"
#include "game/infrastructure/GameStaticDataContainer.h"
#include "game/infrastructure/StaticDataManager.h"
#include "game/level/LevelAudioData.h"

namespace game {

void RegisterDataAssets() {
    engine::DataAssets::Register<GameStaticDataContainer>(StaticDataManager::DataPath, &GameStaticDataContainer::Build);
    LevelAudioData::Register();
}

}  // namespace game
