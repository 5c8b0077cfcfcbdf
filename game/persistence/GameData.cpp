#include "game/persistence/GameData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"
#include "game/persistence/PrefsKeys.h"

namespace game {

namespace {

engine::PrefsStore& Store() {
    return engine::PrefsStore::Shared();
}

// Looked up at compile time, each with its key text and its default. The text is what finds a
// stored value, so changing it would leave the player's earlier value behind.
constexpr PrefsKey kTotalCoins = PrefsKeys::Lookup(PrefsKeys::TotalCoins);
constexpr PrefsKey kLastVehicle = PrefsKeys::Lookup(PrefsKeys::LastVehicle);
constexpr PrefsKey kVehicleStatus = PrefsKeys::Lookup(PrefsKeys::VehicleStatus);
constexpr PrefsKey kTryVehicle = PrefsKeys::Lookup(PrefsKeys::TryVehicle);
constexpr PrefsKey kRemainingVideos = PrefsKeys::Lookup(PrefsKeys::VehicleRemainingVideos);
constexpr PrefsKey kMasterVolume = PrefsKeys::Lookup(PrefsKeys::MasterVolume);
constexpr PrefsKey kMusicVolume = PrefsKeys::Lookup(PrefsKeys::BackgroundSoundVolume);
constexpr PrefsKey kLevelStatus = PrefsKeys::Lookup(PrefsKeys::LevelStatus);
constexpr PrefsKey kControlMode = PrefsKeys::Lookup(PrefsKeys::DefaultControlMode);
constexpr PrefsKey kTotalWins = PrefsKeys::Lookup(PrefsKeys::TotalWins);
constexpr PrefsKey kTotalLoses = PrefsKeys::Lookup(PrefsKeys::TotalLoses);
constexpr PrefsKey kTotalDeaths = PrefsKeys::Lookup(PrefsKeys::TotalDeaths);
constexpr PrefsKey kRateTimes = PrefsKeys::Lookup(PrefsKeys::RateTimes);

// A separate number from GarageShowcase::BikeCount, so the two must be changed together when bikes
// are added.
constexpr int kCountedVehicles = 10;  // bikes 0 to 9

int Read(const PrefsKey& k) {
    return Store().GetInt(k.key, k.intDefault);
}
// Every index shares the same default, which is why the remaining videos, whose default depends on
// the bike, do not go through here.
int Read(const PrefsKey& k, int index) {
    return Store().GetInt(PrefsKeys::Indexed(k.key, index), k.intDefault);
}
void Write(const PrefsKey& k, int value) {
    Store().SetInt(k.key, value);
}
void Write(const PrefsKey& k, int index, int value) {
    Store().SetInt(PrefsKeys::Indexed(k.key, index), value);
}

// Bikes 1 to 9 come with a number of videos to watch; bike 0 and the rest with none.
int DefaultRemainingVideos(int index) {
    static constexpr int table[] = {5, 6, 7, 8, 9, 10, 10, 10, 10};
    // The table starts at bike 1: bike 1 gets table[0] = 5, and bikes 6 to 9 get 10.
    return index >= 1 && index <= 9 ? table[index - 1] : 0;
}

void RefreshCoins() {
    GameData::CoinsChanged.Raise();
    if (GameData::RefreshCoinLabels) GameData::RefreshCoinLabels();
}

}  // namespace

// Stops the build if this key's text changes.
static_assert(std::string_view(kLastVehicle.key) == "LastVehiclePrefs_");

bool GameData::GameRunning = false;
int GameData::CurrentLevel = 0;
int GameData::CurrentVehicle = 0;
std::function<void()> GameData::RefreshCoinLabels;
std::function<void(int)> GameData::RefreshGarageVehicle;

// Clears only the values of the run; the callbacks and everything in the store stay as they are.
void GameData::ResetRunValues() {
    GameRunning = false;
    CurrentLevel = 0;
    CurrentVehicle = 0;
}

int GameData::GetTotalCoins() {
    const int stored = Read(kTotalCoins);
    if (stored >= 0) return stored;
    // Only a hand-edited or damaged save holds a negative balance; say so once per value, not
    // at every redraw of the coin labels.
    static int reported = 0;
    if (stored != reported) {
        reported = stored;
        engine::Log::Error("the saved coin balance " + std::to_string(stored) + " is below 0; it reads as 0");
    }
    return 0;
}

void GameData::SetTotalCoins(int tempCoins) {
    Write(kTotalCoins, tempCoins);
    RefreshCoins();
}

int GameData::SaturatingCoinSum(int balance, int value) {
    const int64_t sum = static_cast<int64_t>(balance) + value;
    return static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

// Every coin gain of the game comes through here: a balance near the top of the store's 32-bit
// integer stops there instead of wrapping round to a debt.
void GameData::AddTotalCoins(int value) {
    Write(kTotalCoins, SaturatingCoinSum(GetTotalCoins(), value));
    RefreshCoins();
}

int GameData::LastVehicle() {
    // Only the default comes from the key table; the getter and the setter both use
    // LastVehicleKey.
    return Store().GetInt(LastVehicleKey, kLastVehicle.intDefault);
}
void GameData::SetLastVehicle(int value) {
    Store().SetInt(LastVehicleKey, value);
}

void GameData::SetVehicleUnlockStatus(int Level) {
    Write(kVehicleStatus, Level, 1);
}
int GameData::GetVehicleUnlockStatus(int Level) {
    return Read(kVehicleStatus, Level);
}

int GameData::GetTotalVehiclesUnlocked() {
    int count = 0;
    // Status 1 means unlocked. A bike on trial has that status too, so it counts while its trial
    // runs.
    for (int bike = 0; bike < kCountedVehicles; ++bike)
        if (GetVehicleUnlockStatus(bike) == 1) ++count;
    return count;
}

void GameData::SetVehicleRemainingVideos(int index, int value) {
    Write(kRemainingVideos, index, value);
}

int GameData::GetVehicleRemainingVideos(int index) {
    // The bike's own default applies only until a number has been stored for it.
    return Store().GetInt(PrefsKeys::Indexed(kRemainingVideos.key, index), DefaultRemainingVideos(index));
}

void GameData::SetMasterVolume(float value) {
    Store().SetFloat(kMasterVolume.key, value);
}
float GameData::GetFXVolume() {
    // Reads the value that SetMasterVolume writes: the master volume and the effects volume are
    // one setting under one key.
    return Store().GetFloat(kMasterVolume.key, kMasterVolume.floatDefault);
}
void GameData::SetBackgroundSoundVolume(float value) {
    Store().SetFloat(kMusicVolume.key, value);
}
float GameData::GetBackgroundSoundVolume() {
    return Store().GetFloat(kMusicVolume.key, kMusicVolume.floatDefault);
}

void GameData::SetLevelUnlockStatus(int Level) {
    Write(kLevelStatus, Level, 1);
}
int GameData::GetLevelUnlockStatus(int Level) {
    return Read(kLevelStatus, Level);
}

int GameData::GetTotalMissionsUnlocked() {
    int count = 0;
    for (int level = 0; level < GameConstants::MaxLevelCount; ++level)
        if (GetLevelUnlockStatus(level) == 1) ++count;
    return count;
}

void GameData::SetRateTimes(int value) {
    Write(kRateTimes, value);
}
void GameData::SetDefaultControlMode(int value) {
    Write(kControlMode, value);
}
int GameData::GetDefaultControlMode() {
    return Read(kControlMode);
}
void GameData::SetTotalWins(int value) {
    Write(kTotalWins, value);
}
int GameData::GetTotalWins() {
    return Read(kTotalWins);
}
void GameData::SetTotalLoses(int value) {
    Write(kTotalLoses, value);
}
int GameData::GetTotalLoses() {
    return Read(kTotalLoses);
}
void GameData::SetTotalDeaths(int value) {
    Write(kTotalDeaths, value);
}
int GameData::GetTotalDeaths() {
    return Read(kTotalDeaths);
}

void GameData::SetTryVehicle(int v) {
    if (v == -1) {
        // Ending a trial when none runs has no bike to lock; the garage never does it.
        int onTrial = GetTryVehicle();
        if (onTrial >= 0) {
            Write(kVehicleStatus, onTrial, 0);
            TrialEnded.Raise(onTrial);
            if (RefreshGarageVehicle) RefreshGarageVehicle(onTrial);
        }
    } else {
        Write(kVehicleStatus, v, 1);
    }
    Write(kTryVehicle, v);
}

int GameData::GetTryVehicle() {
    return Read(kTryVehicle);
}

}  // namespace game
