#pragma once
// Creates the transient coin-shortage window and limits how often it may appear: after each
// window the gate stays closed for 2 s of game time. Owned by the container; its timer runs on
// the container, so a scene change never leaves the gate closed.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace game {

class StaticDataManager;
class IRoutineRunner;
class NotEnoughCoinsToBuyWindow;

class GameFactory {
public:
    static constexpr float CreationGateSeconds = 2.0f;

    GameFactory(StaticDataManager& dataManager, IRoutineRunner& routineRunner);

    // Shows a new window under `uiParent`, unless one was created less than 2 s ago.
    void CreateMessageNotEnoughCoinsToBuy(engine::Transform& uiParent);
    // Fades the window created last out early, if it is still there and not finished.
    void HideCoinsMessage();

    // The window created last, until it is hidden through the factory; null when none or gone.
    NotEnoughCoinsToBuyWindow* MessageNotEnoughCoinsToBuy() const { return _messageNotEnoughCoinsToBuy.Get(); }
    bool CanCreateNotCoinsMessage() const { return _canCreateNotCoinsMessage; }

private:
    engine::Routine OpenGateLater();

    StaticDataManager& _dataManager;
    IRoutineRunner& _routineRunner;
    engine::Ref<NotEnoughCoinsToBuyWindow> _messageNotEnoughCoinsToBuy;
    bool _canCreateNotCoinsMessage = true;
};

}  // namespace game
