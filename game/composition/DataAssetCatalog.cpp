#include "game/composition/DataAssetCatalog.h"

#include "engine/store/DataAssets.h"
#include "game/composition/GameStaticData.h"
#include "game/infrastructure/StaticDataManager.h"
#include "game/level/LevelAudioData.h"

namespace game {

void RegisterDataAssets() {
    engine::DataAssets::Register<GameStaticDataContainer>(StaticDataManager::DataPath, &BuildGameStaticData);
    LevelAudioData::Register();
}

}  // namespace game
