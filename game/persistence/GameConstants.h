#pragma once
// Numbers and names several parts of the game agree on.

namespace game {

class GameConstants {
public:
    static constexpr int MaxLevelCount = 15;  // levels 0 to 14
    static constexpr const char* GameSceneKey = "Game";
    static constexpr const char* MainMenuSceneKey = "MainMenu";
    static constexpr const char* BackgroundSoundVolumePrefsKey = "Ookasoksadas_sdwWeewae09";
    static constexpr const char* LockBikesPrefsKey = "VehicleStatus_";
    static constexpr const char* LockLevelPrefsKey = "LevelStatus_";
    static constexpr const char* TotalCoinsPrefsKey = "TotalCoins";
};

}  // namespace game
