#include "game/composition/GameStaticData.h"

#include "game/hud/LoadingScreenTemplate.h"
#include "game/menu/NotEnoughCoinsBuyTemplate.h"

namespace game {

std::unique_ptr<GameStaticDataContainer> BuildGameStaticData() {
    return std::make_unique<GameStaticDataContainer>(MakeLoadingScreenTemplate(), MakeNotEnoughCoinsBuyTemplate());
}

}  // namespace game
