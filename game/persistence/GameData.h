#pragma once
// The player's progress in the progress store (coins, bikes, levels, volumes, control mode,
// totals), plus the few values that live only while the app runs. Everything is static.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class GameData : public engine::Component {
public:
    // Live for one run of the app, never stored.
    static bool GameRunning;
    static int CurrentLevel;
    static int CurrentVehicle;

    // A stored balance below 0 (a damaged or hand-edited save) reads as 0, with one log line.
    static int GetTotalCoins();
    static void SetTotalCoins(int tempCoins);
    // Adds `value` to the balance, stopping at 0 and at the largest 32-bit balance.
    static void AddTotalCoins(int value);
    static int SaturatingCoinSum(int balance, int value);

    static int LastVehicle();
    static void SetLastVehicle(int value);

    // `Level` is a bike index here; the name is the one the rest of the game uses.
    static void SetVehicleUnlockStatus(int Level);
    static int GetVehicleUnlockStatus(int Level);
    static int GetTotalVehiclesUnlocked();
    static void SetVehicleRemainingVideos(int index, int value);
    static int GetVehicleRemainingVideos(int index);

    // "MasterVolume" is the sound-effects volume.
    static void SetMasterVolume(float value);
    static float GetFXVolume();
    static void SetBackgroundSoundVolume(float value);
    static float GetBackgroundSoundVolume();

    static void SetLevelUnlockStatus(int Level);
    static int GetLevelUnlockStatus(int Level);
    static int GetTotalMissionsUnlocked();

    static void SetRateTimes(int value);
    static void SetDefaultControlMode(int value);
    static int GetDefaultControlMode();
    static void SetTotalWins(int value);
    static int GetTotalWins();
    static void SetTotalLoses(int value);
    static int GetTotalLoses();
    static void SetTotalDeaths(int value);
    static int GetTotalDeaths();

    // -1 ends the running trial (the bike is locked again); any other index starts one.
    static void SetTryVehicle(int v);
    static int GetTryVehicle();

    // The coin setters tell whoever shows the balance (the menu's coin display subscribes), and
    // ending a trial tells whoever shows the bike (the garage). The save knows nothing of them.
    static inline engine::Event<> CoinsChanged;
    static inline engine::Event<int> TrialEnded;
    // Extra observers for tools and tests; they are code wiring, not run state, so the
    // process-state reset leaves them alone.
    static std::function<void()> RefreshCoinLabels;
    static std::function<void(int bike)> RefreshGarageVehicle;

    // Back to a fresh launch: not running, level 0, bike 0.
    static void ResetRunValues();

private:
    static constexpr const char* LastVehicleKey = "LastVehiclePrefs_";
};

}  // namespace game
