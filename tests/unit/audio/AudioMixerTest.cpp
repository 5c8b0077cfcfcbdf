/*
 * Builds mixers from path lists, JSON text and asset files, then checks group lookup, volume
 * inheritance, fallback and sharing. Groups form a tree named by slash-separated paths, and a
 * group's effective volume takes in its ancestors' volumes. Faulty or absent assets still give a
 * usable mixer with default groups, plus a log line naming the asset. Loaded mixers and resource
 * roots are shared by the whole process, so the asset test clears them around its own work.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/ResourceStore.h"

#include <filesystem>
#include <fstream>

using engine::AudioMixer;

namespace {

std::vector<std::string> Paths(const std::vector<std::shared_ptr<engine::AudioMixerGroup>>& groups) {
    std::vector<std::string> out;
    for (const auto& g : groups) out.push_back(g->path());
    return out;
}

TEST(AudioMixerTest, GroupsAreFoundByPath) {
    engine::Runtime::Reset();
    // Master is not listed and Master/SFX comes after its own child, so the mixer has to add
    // missing parents and cope with any order.
    AudioMixer mixer("Level", {"Master/Music", "Master/SFX/Engine", "Master/SFX"});
    using V = std::vector<std::string>;
    struct Case {
        const char* query;
        V expected;
    };
    // A query may match at any depth and brings the groups beneath it: SFX finds Master/SFX and
    // Master/SFX/Engine. A trailing slash changes nothing, and an empty query returns the whole
    // tree.
    const Case cases[] = {
        {"Master", {"Master", "Master/Music", "Master/SFX", "Master/SFX/Engine"}},
        {"Master/SFX", {"Master/SFX", "Master/SFX/Engine"}},
        {"SFX", {"Master/SFX", "Master/SFX/Engine"}},
        {"Engine", {"Master/SFX/Engine"}},
        {"Music/", {"Master/Music"}},
        {"Mas", {}},  // parts match whole, never a prefix of a name
        {"Voice", {}},
        {"", {"Master", "Master/Music", "Master/SFX", "Master/SFX/Engine"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Paths(mixer.FindMatchingGroups(c.query)), c.expected) << c.query;
    // The game's rule: the first group matching "Master" is the master group itself.
    EXPECT_EQ(mixer.FindMatchingGroups("Master").front()->name(), "Master");
}

TEST(AudioMixerTest, VolumesMultiplyDownTheTree) {
    engine::Runtime::Reset();
    AudioMixer mixer("Level", {"Master/SFX/Engine"});
    mixer.FindGroup("Master")->SetVolume(0.5f);
    mixer.FindGroup("Master/SFX")->SetVolume(0.5f);
    // Engine keeps its default volume of 1, so the result is 0.5 * 0.5 * 1 = 0.25.
    EXPECT_FLOAT_EQ(mixer.FindGroup("Master/SFX/Engine")->effectiveVolume(), 0.25f);
    // A negative volume must silence the group; multiplied through unclamped it would give -1.5.
    mixer.FindGroup("Master/SFX")->SetVolume(-3.0f);
    EXPECT_EQ(mixer.FindGroup("Master/SFX/Engine")->effectiveVolume(), 0.0f);
}

TEST(AudioMixerTest, AssetFileAndItsFaults) {
    engine::Runtime::Reset();
    engine::Log::ClearCaptured();
    auto good = AudioMixer::FromJson(R"({"name": "BGM", "groups": ["Master", "Master/Ambience"],
                                          "volumes": {"Master/Ambience": 0.4}})",
                                     "BGMMixer");
    EXPECT_EQ(good->name(), "BGM");
    EXPECT_FLOAT_EQ(good->FindGroup("Master/Ambience")->volume(), 0.4f);
    EXPECT_TRUE(engine::Log::Captured().empty());

    // In turn: text that does not parse, groups that are not a list, and a list entry that is not
    // a string.
    for (const char* bad : {"{", R"({"groups": "Master"})", R"({"groups": [3]})"}) {
        engine::Log::ClearCaptured();
        auto fallback = AudioMixer::FromJson(bad, "BrokenMixer");
        EXPECT_EQ(Paths(fallback->FindMatchingGroups("Master")),
                  (std::vector<std::string>{"Master", "Master/Music", "Master/SFX"}));
        EXPECT_TRUE(engine::Log::Contains("BrokenMixer")) << bad;
    }
}

}  // namespace

namespace {

TEST(AudioMixerTest, AssetsLoadOnceAndAreShared) {
    engine::Runtime::Reset();
    engine::AudioMixer::ClearLoaded();
    engine::Log::ClearCaptured();
    const auto root = std::filesystem::temp_directory_path() / "skarvelo_mixer_test";
    std::filesystem::create_directories(root / "audio");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load below.
    std::ofstream(root / "audio" / "LevelMixer.json") << R"({"groups": ["Master/Music"]})";
    engine::ResourceStore::SetRoots({root});

    auto first = engine::AudioMixer::Load("audio/LevelMixer");
    auto again = engine::AudioMixer::Load("audio/LevelMixer");
    // Compares pointers: the second load must return the same object, so a volume set through one
    // is seen through the other.
    EXPECT_EQ(first, again);
    ASSERT_NE(first->FindGroup("Master/Music"), nullptr);
    EXPECT_TRUE(engine::Log::Captured().empty());

    auto missing = engine::AudioMixer::Load("audio/NoSuchMixer");
    // The fallback's three groups: Master, Master/Music and Master/SFX.
    EXPECT_EQ(missing->FindMatchingGroups("Master").size(), 3u);
    EXPECT_TRUE(engine::Log::Contains("audio/NoSuchMixer"));
    engine::ResourceStore::ResetRoots();
    engine::AudioMixer::ClearLoaded();
}

}  // namespace
