// The clip writer: pictures go in as a WebM that the game's own decoder reads back, the size
// scaled to the clip's, the colours kept; a clip that is never finished leaves no file behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoEncoder.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

ImageData Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    ImageData picture;
    picture.width = width;
    picture.height = height;
    picture.channels = 4;
    for (int i = 0; i < width * height; ++i) picture.pixels.insert(picture.pixels.end(), {r, g, b, 255});
    return picture;
}

TEST(VideoEncoderTest, WritesAClipTheDecoderReadsBack) {
    testing_support::TempFolder folder;
    std::string path = folder.File("clip.webm"), error;
    VideoEncoder encoder;
    ASSERT_TRUE(encoder.Open(path, 64, 48, 30, error)) << error;
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(encoder.Add(Solid(128, 96, 200, 40, 40), error)) << error;
    ASSERT_TRUE(encoder.Finish(error)) << error;

    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(path, error)) << error;
    ImageData frame;
    double seconds = 0.0;
    int frames = 0;
    while (decoder.NextFrame(frame, seconds)) ++frames;
    EXPECT_EQ(frames, 12);
    ASSERT_EQ(frame.width, 64);
    ASSERT_EQ(frame.height, 48);
    const uint8_t* centre = &frame.pixels[(24 * 64 + 32) * 4];
    EXPECT_NEAR(centre[0], 200, 20);
    EXPECT_NEAR(centre[1], 40, 20);
    EXPECT_NEAR(centre[2], 40, 20);
}

TEST(VideoEncoderTest, AnUnfinishedClipLeavesNoFile) {
    testing_support::TempFolder folder;
    std::string path = folder.File("clip.webm"), error;
    {
        VideoEncoder encoder;
        ASSERT_TRUE(encoder.Open(path, 64, 48, 30, error)) << error;
        ASSERT_TRUE(encoder.Add(Solid(64, 48, 0, 0, 0), error)) << error;
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    VideoEncoder refused;
    EXPECT_FALSE(refused.Add(Solid(64, 48, 0, 0, 0), error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
