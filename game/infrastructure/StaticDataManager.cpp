/*
 * Looks the asset up by its registered path, so RegisterDataAssets must run before Load.
 */
#include "game/infrastructure/StaticDataManager.h"

#include "engine/store/DataAssets.h"
#include "game/infrastructure/GameStaticDataContainer.h"

namespace game {

void StaticDataManager::Load() {
    _dataContainer = engine::DataAssets::Load<GameStaticDataContainer>(DataPath);
}

}  // namespace game
