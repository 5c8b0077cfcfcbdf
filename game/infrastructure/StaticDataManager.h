#pragma once
// Loads, once, the data asset with the loading screen's and the coin-shortage window's templates.
namespace game {

class GameStaticDataContainer;

class StaticDataManager {
public:
    static constexpr const char* DataPath = "GameStaticDataContainer";

    void Load();
    // Null before Load, or when the asset could not be loaded (logged by the asset store).
    const GameStaticDataContainer* DataContainer() const { return _dataContainer; }

private:
    const GameStaticDataContainer* _dataContainer = nullptr;
};

}  // namespace game
