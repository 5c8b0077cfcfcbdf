#pragma once
// One entry of the level music table.
#include <memory>
#include <string>

#include "game/level/LevelAudioType.h"

namespace engine {
class AudioClip;
class AudioMixer;
}  // namespace engine

namespace game {

struct BackgroundAudioSettings {
    std::string Name;  // always the name of AudioType
    LevelAudioType AudioType = LevelAudioType::Jungle_birds;
    std::string ClipName;  // the music's resource name; LevelAudioData::Clip loads it when it plays
    std::shared_ptr<engine::AudioMixer> SoundMixer;  // none: the music plays directly
};

}  // namespace game
