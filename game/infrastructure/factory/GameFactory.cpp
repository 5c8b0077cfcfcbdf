/*
 * Puts up the coin-shortage window from its template and closes a gate behind it, which a timed
 * routine opens again. Gate and window reference are independent: hiding the window does not
 * reopen the gate, and the gate opening leaves the window alone.
 */
#include "game/infrastructure/factory/GameFactory.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/infrastructure/GameStaticDataContainer.h"
#include "game/infrastructure/IRoutineRunner.h"
#include "game/infrastructure/StaticDataManager.h"
#include "game/infrastructure/factory/NotEnoughCoinsToBuyWindow.h"

namespace game {

GameFactory::GameFactory(StaticDataManager& dataManager, IRoutineRunner& routineRunner)
    : _dataManager(dataManager), _routineRunner(routineRunner) {}

void GameFactory::CreateMessageNotEnoughCoinsToBuy(engine::Transform& uiParent) {
    if (!_canCreateNotCoinsMessage) return;
    const GameStaticDataContainer* data = _dataManager.DataContainer();
    // Returning here leaves the gate open, so the next request tries again.
    if (!data || !data->NotEnoughCoinsBuyTemplate().IsSet()) {
        engine::Log::Error("GameFactory: the game's static data has no coin-shortage window template; nothing shown");
        return;
    }
    _canCreateNotCoinsMessage = false;
    engine::SceneObject& window = data->NotEnoughCoinsBuyTemplate().Instantiate(&uiParent);
    _messageNotEnoughCoinsToBuy = window.GetComponent<NotEnoughCoinsToBuyWindow>();
    if (!_messageNotEnoughCoinsToBuy)
        engine::Log::Error("GameFactory: the coin-shortage window template carries no NotEnoughCoinsToBuyWindow");
    _routineRunner.StartRoutine(OpenGateLater());
}

void GameFactory::HideCoinsMessage() {
    NotEnoughCoinsToBuyWindow* window = _messageNotEnoughCoinsToBuy.Get();
    // A window that finished its own fade must not start another.
    if (!window || window->IsDestroyed()) return;
    window->Hide();
    // With the reference dropped, a second call returns early instead of restarting the fade.
    _messageNotEnoughCoinsToBuy.Reset();
}

engine::Routine GameFactory::OpenGateLater() {
    co_await engine::WaitSeconds{CreationGateSeconds};
    _canCreateNotCoinsMessage = true;
}

}  // namespace game
