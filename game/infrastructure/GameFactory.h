#pragma once
// Creates the transient coin-shortage window and limits how often it may appear. Owned by the
// container; the window and its creation arrive with the garage.
namespace game {

class StaticDataManager;
class IRoutineRunner;

class GameFactory {
public:
    GameFactory(StaticDataManager& dataManager, IRoutineRunner& routineRunner)
        : _dataManager(dataManager), _routineRunner(routineRunner) {}

private:
    [[maybe_unused]] StaticDataManager& _dataManager;
    [[maybe_unused]] IRoutineRunner& _routineRunner;
};

}  // namespace game
