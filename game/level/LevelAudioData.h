#pragma once
// The level music table, a data asset ("levels/LevelAudioData" in the content folder): which clip
// and mixer serve each kind of level music.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/level/BackgroundAudioSettings.h"

namespace game {

class LevelAudioData {
public:
    static constexpr const char* AssetName = "LevelAudioData";
    static constexpr const char* ResourceName = "levels/LevelAudioData.json";

    std::vector<BackgroundAudioSettings> BackgroundAudioSettingsList;

    void Load();
    // The entry for `audioType`, or null when the table has none.
    const BackgroundAudioSettings* GetSettings(LevelAudioType audioType) const;
    // The music of `audioType`, read on first use. Only the music last asked for is kept: a level
    // plays one, and the encoded files of the others would only take memory. Null without an entry.
    std::shared_ptr<engine::AudioClip> Clip(LevelAudioType audioType);

    // Reads the table file; a bad entry is logged with the file and field and left out.
    static std::unique_ptr<LevelAudioData> FromJson(const std::string& text, const std::string& file);
    // Registers the asset with the data-asset store (idempotent).
    static void Register();

private:
    std::map<LevelAudioType, BackgroundAudioSettings> _audioSettingsDictionary;
    std::optional<LevelAudioType> _clipType;
    std::shared_ptr<engine::AudioClip> _clip;
};

}  // namespace game
