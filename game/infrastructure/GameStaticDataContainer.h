#pragma once
// The data asset "GameStaticDataContainer": the templates of the loading screen and of the
// coin-shortage window, and the web host of the game's store page. Authored in code (the
// game's composition builds it: BuildGameStaticData), loaded once through engine::DataAssets.
#include <string>

#include "engine/core/Template.h"
#include "game/infrastructure/StoreLink.h"

namespace game {

class GameStaticDataContainer {
public:
    GameStaticDataContainer(engine::Template loadingScreenTemplate, engine::Template notEnoughCoinsBuyTemplate)
        : _loadingScreenTemplate(std::move(loadingScreenTemplate)),
          _notEnoughCoinsBuyTemplate(std::move(notEnoughCoinsBuyTemplate)) {}

    // A scene object carrying LoadingScreen.
    const engine::Template& LoadingScreenTemplate() const { return _loadingScreenTemplate; }
    // A scene object carrying NotEnoughCoinsToBuyWindow.
    const engine::Template& NotEnoughCoinsBuyTemplate() const { return _notEnoughCoinsBuyTemplate; }

    // The host of the store page that the share link and the rating dialog open.
    const std::string& StoreWebHost() const { return _storeWebHost; }
    void SetStoreWebHost(std::string host) { _storeWebHost = std::move(host); }

private:
    engine::Template _loadingScreenTemplate;
    engine::Template _notEnoughCoinsBuyTemplate;
    std::string _storeWebHost{DefaultStoreWebHost};
};

}  // namespace game
