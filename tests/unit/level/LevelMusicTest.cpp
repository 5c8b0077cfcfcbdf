// The level music table and how the level manager plays an entry.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/level/LevelAudioData.h"
#include "game/level/LevelManager.h"
#include "tests/unit/level/LevelTestSupport.h"

namespace game {
namespace {

class LevelMusicTest : public ::testing::Test {
protected:
    void SetUp() override { ResetForTest(); }
};

TEST_F(LevelMusicTest, TheTableMapsEachTypeToItsEntryAndKnowsWhatItLacks) {
    // The SnowWind entry omits SoundMixer, which is allowed and leaves that setting empty. A type
    // with no entry, here RevensLoop, gives null instead of some default, so callers have to check
    // the result.
    auto data = LevelAudioData::FromJson(R"({"entries": [
        {"AudioType": "SnowWind", "Clip": "audio/SnowWind"},
        {"AudioType": "Jungle_birds", "Clip": "audio/Jungle_birds", "SoundMixer": "levels/LevelMusicMixer.json"}]})",
                                         "music.json");
    data->Load();
    const BackgroundAudioSettings* snow = data->GetSettings(LevelAudioType::SnowWind);
    ASSERT_TRUE(snow);
    EXPECT_EQ(snow->Name, "SnowWind");
    EXPECT_FALSE(snow->SoundMixer);
    EXPECT_TRUE(data->GetSettings(LevelAudioType::Jungle_birds)->SoundMixer);
    EXPECT_EQ(data->GetSettings(LevelAudioType::RevensLoop), nullptr);
}

TEST_F(LevelMusicTest, ABadEntryIsNamedAndLeftOutTheRestStays) {
    // Two ways for an entry to be bad: entry 0 has an unknown type, and entry 2 repeats the type
    // of entry 1. The first of the repeated pair stays, so one of the three entries is left, and
    // the log gives the index in the file, not in the shortened list.
    auto data = LevelAudioData::FromJson(R"({"entries": [
        {"AudioType": "Polka", "Clip": "audio/x"},
        {"AudioType": "nature003", "Clip": "audio/nature003"},
        {"AudioType": "nature003", "Clip": "audio/nature003"}]})",
                                         "music.json");
    data->Load();
    EXPECT_TRUE(engine::Log::Contains("music.json: field 'entries[0].AudioType'"));
    EXPECT_TRUE(engine::Log::Contains("music.json: field 'entries[2].AudioType'"));
    EXPECT_TRUE(data->GetSettings(LevelAudioType::nature003));
    EXPECT_EQ(data->BackgroundAudioSettingsList.size(), 1u);
}

// A level plays one music: it is read when asked for, and asking for another lets the first go.
TEST_F(LevelMusicTest, OnlyTheMusicLastAskedForIsKept) {
    auto data = LevelAudioData::FromJson(R"({"entries": [
        {"AudioType": "SnowWind", "Clip": "audio/SnowWind"},
        {"AudioType": "Jungle_birds", "Clip": "audio/Jungle_birds"}]})",
                                         "music.json");
    data->Load();
    std::weak_ptr<engine::AudioClip> snow = data->Clip(LevelAudioType::SnowWind);
    ASSERT_FALSE(snow.expired());
    EXPECT_TRUE(snow.lock()->valid());
    EXPECT_TRUE(snow.lock()->streaming());
    EXPECT_EQ(data->Clip(LevelAudioType::SnowWind), snow.lock());  // not read again
    std::shared_ptr<engine::AudioClip> jungle = data->Clip(LevelAudioType::Jungle_birds);
    EXPECT_TRUE(snow.expired());
    ASSERT_TRUE(jungle);
    EXPECT_EQ(jungle->name(), "audio/Jungle_birds");
    EXPECT_TRUE(jungle->valid());
    EXPECT_EQ(data->Clip(LevelAudioType::RevensLoop), nullptr);
}

TEST_F(LevelMusicTest, MusicPlaysThroughTheMixersMasterGroupOrDirectly) {
    auto data = LevelAudioData::FromJson(R"({"entries": [
        {"AudioType": "Jungle_birds", "Clip": "audio/Jungle_birds", "SoundMixer": "levels/LevelMusicMixer.json"},
        {"AudioType": "LakeAndWater", "Clip": "audio/LakeAndWater"}]})",
                                         "music.json");
    for (auto [type, mixed] : {std::pair{LevelAudioType::Jungle_birds, true}, {LevelAudioType::LakeAndWater, false}}) {
        SetUp();
        engine::Runtime::Get().BeginBuild();
        auto& object = engine::SceneObject::Create("LevelManager");
        auto& levels = object.AddComponent<LevelManager>();
        auto& music = engine::SceneObject::Create("Music").AddComponent<engine::AudioSource>();
        levels.SoundSource_BGM.Reset(&music);
        levels._audioData = data.get();
        levels._audioTypes = {type};
        levels.mLevels.emplace_back(&engine::SceneObject::Create("Level 00"));
        levels.mLevelTimer = {30.0f};
        engine::Runtime::Get().EndBuild();
        Step();
        EXPECT_TRUE(music.isPlaying());
        ASSERT_TRUE(music.clip());
        EXPECT_EQ(music.clip(), data->Clip(type));
        if (mixed) {
            ASSERT_TRUE(music.outputAudioMixerGroup());
            EXPECT_EQ(music.outputAudioMixerGroup()->path(), "Master");
        } else {
            EXPECT_FALSE(music.outputAudioMixerGroup());
        }
    }
}

}  // namespace
}  // namespace game
