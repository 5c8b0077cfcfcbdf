#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextureRegistry.h"
#include "engine/video/VideoPlayer.h"
#include "BuildPaths.h"

using engine::VideoPlayer;

namespace {

const std::string kIntro = std::string(SKARVELO_GENERATED_CONTENT_DIR) + "/video/intro.webm";

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::TextureRegistry::Reset();
        engine::Log::ClearCaptured();
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::TextureRegistry::Reset();
    }
    static VideoPlayer& MakePlayer(const std::string& url) {
        auto& player = engine::SceneObject::Create("video").AddComponent<VideoPlayer>();
        player.SetUrl(url);
        return player;
    }
    static void Seconds(float seconds) { engine::Runtime::Get().StepSeconds(seconds, 1.0f / 30.0f); }
    // Writes a copy of the intro to the temp folder and returns its path. At most keep bytes
    // survive, so a huge keep means the whole file and 0 an empty one. Garbling leaves the first
    // 64 bytes intact and then alters every third byte, so the file still begins like the real
    // one.
    static std::string WriteDamaged(const char* name, size_t keep, bool garble) {
        std::ifstream in(kIntro, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bytes.resize(std::min(keep, bytes.size()));
        if (garble)
            for (size_t i = 64; i < bytes.size(); i += 3) bytes[i] = char(bytes[i] ^ 0xA5);
        const auto path = std::filesystem::temp_directory_path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
};

TEST_F(VideoPlayerTest, IntroReportsItsLengthAsSoonAsItIsSet) {
    auto& player = MakePlayer(kIntro);
    EXPECT_NEAR(player.length(), 2.5, 0.05);
    EXPECT_EQ(player.width(), 960);
    EXPECT_EQ(player.height(), 540);
    // A resource name finds the same file in the content folders.
    EXPECT_NEAR(MakePlayer("video/intro").length(), player.length(), 1e-9);
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(VideoPlayerTest, PlaysByItselfIntoATextureAndStopsAtTheEnd) {
    auto& player = MakePlayer(kIntro);
    Seconds(0.1f);
    ASSERT_TRUE(player.isPlaying());
    const engine::ImageData* early = engine::TextureRegistry::Image(player.texture());
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->width, 960);
    // The pixels are copied because the registry's image may be overwritten as playback goes on,
    // and the comparison needs the old picture.
    const std::vector<uint8_t> earlyPixels = early->pixels;

    Seconds(1.5f);
    EXPECT_TRUE(player.isPlaying());
    // 0.1 + 1.5 = 1.6 s have been played, and 1.6 * 30 = 48.
    EXPECT_NEAR(player.frame(), 48, 3);  // 30 frames a second
    const engine::ImageData* later = engine::TextureRegistry::Image(player.texture());
    EXPECT_NE(later->pixels, earlyPixels);  // the picture moves
    // The title is on screen by now: bright yellow pixels in the top half.
    int bright = 0;
    for (int y = 100; y < 270; ++y)
        for (int x = 0; x < 960; ++x) {
            // Four bytes a pixel, rows packed without padding.
            const uint8_t* p = &later->pixels[(size_t(y) * 960 + x) * 4];
            bright += p[0] > 200 && p[1] > 150 && p[2] < 120;
        }
    EXPECT_GT(bright, 5000);

    int ends = 0;
    player.loopPointReached.Subscribe([&] { ++ends; });
    // This takes the total to 3.1 s, past the 2.5 s length, so the end must be announced once and
    // not again in the frames that follow.
    Seconds(1.5f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(engine::TextureRegistry::Exists(player.texture()));  // the last picture stays up
}

TEST_F(VideoPlayerTest, GameTimeScaleDoesNotHoldTheVideo) {
    auto& player = MakePlayer(kIntro);
    player.SetLooping(true);
    Seconds(0.2f);
    engine::Time::SetTimeScale(0.0f);
    Seconds(3.0f);
    EXPECT_TRUE(player.isPlaying());
    // 0.2 + 3.0 = 3.2 s of playing, less one round of 2.5, leaves 0.7. A video tied to the zero
    // time scale would still be at 0.2.
    EXPECT_NEAR(player.time(), 0.7, 0.1);  // went round once
    // The time scale is static state, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(VideoPlayerTest, MissingOrDamagedFilesAreVideosOfLengthZero) {
    const std::string paths[] = {
        "/nonexistent/intro.webm",
        WriteDamaged("skarvelo_truncated.webm", 300, false),
        WriteDamaged("skarvelo_garbled.webm", 1u << 30, true),
        WriteDamaged("skarvelo_empty.webm", 0, false),
    };
    for (const auto& path : paths) {
        engine::Log::ClearCaptured();
        auto& player = MakePlayer(path);
        EXPECT_EQ(player.length(), 0.0) << path;
        Seconds(0.2f);
        EXPECT_FALSE(player.isPlaying()) << path;
        EXPECT_EQ(player.texture(), 0u) << path;
        // Exactly one message, even after several frames. The players of earlier rounds are still
        // in the scene, so they have to stay quiet as well.
        EXPECT_EQ(engine::Log::Captured().size(), 1u) << path;
        EXPECT_TRUE(engine::Log::Contains(path)) << path;
    }
}

}  // namespace
