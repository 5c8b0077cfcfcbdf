#pragma once
// The kinds of level music. A member's name is the name used in level files and the music table.
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class LevelAudioType {
    Jungle_birds = 0,
    LakeAndWater = 1,
    SnowWind = 2,
    nature003 = 3,
    RevensLoop = 4,
};

inline constexpr int kLevelAudioTypeCount = 5;

inline const char* LevelAudioTypeName(LevelAudioType type) {
    switch (type) {
        case LevelAudioType::Jungle_birds: return "Jungle_birds";
        case LevelAudioType::LakeAndWater: return "LakeAndWater";
        case LevelAudioType::SnowWind: return "SnowWind";
        case LevelAudioType::nature003: return "nature003";
        case LevelAudioType::RevensLoop: return "RevensLoop";
    }
    return "";
}

inline std::optional<LevelAudioType> ParseLevelAudioType(std::string_view name) {
    for (int i = 0; i < kLevelAudioTypeCount; ++i) {
        auto type = static_cast<LevelAudioType>(i);
        if (name == LevelAudioTypeName(type)) return type;
    }
    return std::nullopt;
}

}  // namespace game
