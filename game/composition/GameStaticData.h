#pragma once
// The data asset "GameStaticDataContainer" as the game ships it: its templates need the looks of
// the menus, so it is put together here, above them.
#include <memory>

#include "game/infrastructure/GameStaticDataContainer.h"

namespace game {

std::unique_ptr<GameStaticDataContainer> BuildGameStaticData();

}  // namespace game
