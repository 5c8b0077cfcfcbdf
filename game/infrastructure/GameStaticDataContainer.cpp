/*
 * Builds the asset from two freshly made templates; the store host keeps its default until
 * SetStoreWebHost replaces it.
 */
#include "game/infrastructure/GameStaticDataContainer.h"

#include "game/infrastructure/LoadingScreenTemplate.h"
#include "game/infrastructure/NotEnoughCoinsBuyTemplate.h"

namespace game {

std::unique_ptr<GameStaticDataContainer> GameStaticDataContainer::Build() {
    return std::make_unique<GameStaticDataContainer>(MakeLoadingScreenTemplate(), MakeNotEnoughCoinsBuyTemplate());
}

}  // namespace game
