#include "game/level/LevelAudioData.h"

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/store/DataAssets.h"
#include "engine/store/ResourceStore.h"
#include "game/infrastructure/JsonSchemaReader.h"

namespace game {

void LevelAudioData::Load() {
    // Clearing first lets Load run again after the list changes, without keeping entries that are
    // gone. Pointers from GetSettings do not outlive this.
    _audioSettingsDictionary.clear();
    for (const auto& entry : BackgroundAudioSettingsList) _audioSettingsDictionary[entry.AudioType] = entry;
}

const BackgroundAudioSettings* LevelAudioData::GetSettings(LevelAudioType audioType) const {
    auto it = _audioSettingsDictionary.find(audioType);
    return it == _audioSettingsDictionary.end() ? nullptr : &it->second;
}

std::shared_ptr<engine::AudioClip> LevelAudioData::Clip(LevelAudioType audioType) {
    if (_clipType == audioType) return _clip;
    const BackgroundAudioSettings* settings = GetSettings(audioType);
    _clip.reset();
    _clipType.reset();
    if (!settings) return nullptr;
    // Music streams: the encoded file stays in memory and is decoded while it plays.
    _clip = engine::AudioClip::LoadResource(settings->ClipName, engine::AudioClip::LoadType::Streaming);
    _clipType = audioType;
    return _clip;
}

std::unique_ptr<LevelAudioData> LevelAudioData::FromJson(const std::string& text, const std::string& file) {
    auto data = std::make_unique<LevelAudioData>();
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false, true);
    JsonSchemaReader top(file);
    if (root.is_discarded()) top.Fail("", "valid JSON (the file does not parse)");
    const nlohmann::json& list = top.ok() && top.IsObject(root, "") ? top.Array(root, "", "entries", 1)
                                                                     : nlohmann::json::array();
    if (!top.ok()) {
        engine::Log::Error("Music table refused: " + top.error());
        return data;
    }
    std::set<LevelAudioType> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        JsonSchemaReader r(file);
        std::string path = JsonSchemaReader::Index("entries", i);
        if (!r.IsObject(list[i], path)) {
            engine::Log::Error("Music table entry left out: " + r.error());
            continue;
        }
        r.OnlyKeys(list[i], path, {"AudioType", "Clip", "SoundMixer"});
        std::string typeName = r.String(list[i], path, "AudioType");
        auto type = ParseLevelAudioType(typeName);
        if (r.ok() && !type) r.Fail(JsonSchemaReader::Join(path, "AudioType"), "a level music name");
        if (r.ok() && !seen.insert(*type).second)
            r.Fail(JsonSchemaReader::Join(path, "AudioType"), "a music type no other entry has");
        std::string clip = r.String(list[i], path, "Clip");
        std::string mixer = r.OptionalString(list[i], path, "SoundMixer", "");
        if (!r.ok()) {
            engine::Log::Error("Music table entry left out: " + r.error());
            continue;
        }
        BackgroundAudioSettings entry;
        entry.AudioType = *type;
        entry.Name = LevelAudioTypeName(*type);
        entry.ClipName = clip;
        if (!mixer.empty()) {
            auto mixerText = engine::ResourceStore::LoadText(mixer);
            entry.SoundMixer = mixerText ? engine::AudioMixer::FromJson(*mixerText, mixer)
                                         : engine::AudioMixer::CreateDefault(mixer);
            if (!mixerText) engine::Log::Error(file + ": mixer '" + mixer + "' not found; using the default layout");
        }
        data->BackgroundAudioSettingsList.push_back(std::move(entry));
    }
    return data;
}

void LevelAudioData::Register() {
    if (engine::DataAssets::IsRegistered(AssetName)) return;
    engine::DataAssets::Register<LevelAudioData>(AssetName, [] {
        auto text = engine::ResourceStore::LoadText(ResourceName);
        // A missing file still produces a table, only an empty one, so lookups find no entry
        // instead of meeting a null asset.
        if (!text) {
            engine::Log::Error(std::string(ResourceName) + ": the music table is missing; levels play silent");
            return std::make_unique<LevelAudioData>();
        }
        return FromJson(*text, ResourceName);
    });
}

}  // namespace game
