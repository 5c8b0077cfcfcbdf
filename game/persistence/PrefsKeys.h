#pragma once
// Every key the game keeps in the progress store, with its type and the default a read gives
// when the key is missing. One table, so stored data stays readable across versions: never
// rename a key, change its type or its default.
#include <array>
#include <string>
#include <string_view>

#include "game/persistence/GameConstants.h"

namespace game {

enum class PrefsType { Int, Float, String };

struct PrefsKey {
    std::string_view key;  // indexed keys: the prefix, the index follows in decimal digits
    PrefsType type;
    bool indexed;
    int intDefault;
    float floatDefault;
    std::string_view stringDefault;
    bool hasDefault;  // false: nothing reads it ("RateTimes"), or a missing key means something ("PlayDate")
};

namespace PrefsKeys {

inline constexpr std::string_view TotalCoins = GameConstants::TotalCoinsPrefsKey;
inline constexpr std::string_view LastVehicle = "LastVehiclePrefs_";
inline constexpr std::string_view VehicleStatus = GameConstants::LockBikesPrefsKey;
inline constexpr std::string_view TryVehicle = "TryVehicle";
inline constexpr std::string_view VehicleRemainingVideos = "VehicleRemainingVideos_";
inline constexpr std::string_view MasterVolume = "MasterVolume";
inline constexpr std::string_view BackgroundSoundVolume = GameConstants::BackgroundSoundVolumePrefsKey;
inline constexpr std::string_view LevelStatus = GameConstants::LockLevelPrefsKey;
inline constexpr std::string_view DefaultControlMode = "DefaultControlMode";
inline constexpr std::string_view TotalWins = "TotalWins";
inline constexpr std::string_view TotalLoses = "TotalLoses";
inline constexpr std::string_view TotalDeaths = "TotalDeaths";
inline constexpr std::string_view RateTimes = "RateTimes";
inline constexpr std::string_view ShowStatus = "ShowStatus";
inline constexpr std::string_view LastMissionFailed = "LastMissionFailed";
inline constexpr std::string_view DefaultRateCounter = "DefaultRateCounter";
inline constexpr std::string_view LevelCompleteCounter = "LevelCompleteCounter";
inline constexpr std::string_view IAPCounter = "IAPCounter";
inline constexpr std::string_view RateUSCounter = "RateUSCounter";
inline constexpr std::string_view AppOpenCounter = "AppOpenCounter";
inline constexpr std::string_view ShowInterstitial = "ShowInterstitial";
inline constexpr std::string_view AppOpen = "AppOpen";
inline constexpr std::string_view TargetHUD = "TargetHUD";
inline constexpr std::string_view SessionsCount = "SessionsCount";
inline constexpr std::string_view PlayDate = "PlayDate";
// Desktop controls: an action's keys and pad button ("ControlBinding_" + its row in the
// action table, as text; missing: the defaults), and the tilt calibration.
inline constexpr std::string_view ControlBinding = "ControlBinding_";
inline constexpr std::string_view TiltNeutral = "TiltNeutral";
inline constexpr std::string_view TiltSensitivity = "TiltSensitivity";
inline constexpr std::string_view TiltDeadZone = "TiltDeadZone";
// The daily claim's time again, in a form no culture changes (UTC, ISO 8601); it wins over
// "PlayDate" when present, so switching the language cannot make a claim unreadable.
inline constexpr std::string_view PlayDateUtc = "PlayDateUtc";
// Best times: "BestTime_" + level, in physics steps of level time (0: no finish yet).
inline constexpr std::string_view BestTime = "BestTime_";
// 1: the ghost of the best run rides along (the settings' switch).
inline constexpr std::string_view GhostShown = "GhostShown";

// "LevelStatus_" + 3 -> "LevelStatus_3".
std::string Indexed(std::string_view prefix, int index);

constexpr PrefsKey Int(std::string_view key, int value, bool indexed = false) {
    return {key, PrefsType::Int, indexed, value, 0.0f, {}, true};
}
constexpr PrefsKey Float(std::string_view key, float value) {
    return {key, PrefsType::Float, false, 0, value, {}, true};
}
constexpr PrefsKey String(std::string_view key, std::string_view value) {
    return {key, PrefsType::String, false, 0, 0.0f, value, true};
}
constexpr PrefsKey NoDefault(std::string_view key, PrefsType type) {
    return {key, type, false, 0, 0.0f, {}, false};
}

// "VehicleRemainingVideos_" + n has its own table of defaults (GameData::GetVehicleRemainingVideos).
inline constexpr std::array Table = {
    Int(TotalCoins, 0),
    Int(LastVehicle, 0),
    Int(VehicleStatus, 0, true),
    Int(TryVehicle, -1),
    Int(VehicleRemainingVideos, 0, true),
    Float(MasterVolume, 1.0f),
    Float(BackgroundSoundVolume, 1.0f),
    Int(LevelStatus, 0, true),
    Int(DefaultControlMode, 0),
    Int(TotalWins, 0),
    Int(TotalLoses, 0),
    Int(TotalDeaths, 0),
    NoDefault(RateTimes, PrefsType::Int),
    Int(ShowStatus, 0),
    Int(LastMissionFailed, -1),
    Int(DefaultRateCounter, 0),
    Int(LevelCompleteCounter, 0),
    Int(IAPCounter, 0),
    Int(RateUSCounter, 2),
    Int(AppOpenCounter, 0),
    String(ShowInterstitial, "False"),
    String(AppOpen, "False"),
    String(TargetHUD, "Menu"),
    Int(SessionsCount, 0),
    NoDefault(PlayDate, PrefsType::String),
    // Desktop controls.
    PrefsKey{ControlBinding, PrefsType::String, true, 0, 0.0f, {}, false},
    Float(TiltNeutral, 0.0f),
    Float(TiltSensitivity, 1.0f),
    Float(TiltDeadZone, 0.07f),
    NoDefault(PlayDateUtc, PrefsType::String),
    // Best times and medals
    Int(BestTime, 0, true),
    Int(GhostShown, 1),
};

// The table's row for `key`, at compile time: a key missing from the table does not compile.
consteval PrefsKey Lookup(std::string_view key) {
    for (const auto& row : Table)
        if (row.key == key) return row;
    throw "key missing from the table of storage keys";
}

}  // namespace PrefsKeys

}  // namespace game
