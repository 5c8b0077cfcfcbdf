#include <gtest/gtest.h>

#include "engine/platform/RasteriserThreads.h"

namespace {

TEST(RasteriserThreadsTest, CappedFramesGetThreadsForTheLargestPictureAndUncappedOnesTheDriversChoice) {
    constexpr long long k720p = 1280LL * 720, k1080p = 1920LL * 1080, k4k = 3840LL * 2160;
    struct Case { int cores; bool capped; long long pixels; double hz; bool playerChose; int threads; const char* what; };
    const Case cases[] = {
        {15, true, k720p, 60, false, 3, "a 1280x720 screen at 60 Hz"},
        {15, true, k1080p, 60, false, 6, "a 1920x1080 screen"},
        {15, true, k1080p, 144, false, 13, "a faster display gives each thread fewer pixels"},
        {15, true, k720p, 30, false, 3, "a slower display keeps the 60 Hz count"},
        {15, true, k720p, 0, false, 3, "an unknown rate counts as 60 Hz"},
        {15, true, 320LL * 240, 60, false, 2, "a tiny window still gets two"},
        {8, true, k4k, 60, false, 8, "never more than the cores"},
        {1, true, k720p, 60, false, 1, "nor on one core"},
        {15, false, k720p, 60, false, 0, "uncapped: the driver's own choice"},
        {15, true, k720p, 60, true, 0, "the player's LP_NUM_THREADS wins"},
        {0, true, k720p, 60, false, 0, "unknown cores"},
        {15, true, 0, 60, false, 0, "no size known"},
    };
    for (const Case& c : cases) {
        engine::RasteriserLoad load{c.cores, c.capped, c.pixels, c.hz, c.playerChose};
        EXPECT_EQ(engine::RasteriserThreads(load), c.threads) << c.what;
    }
}

}  // namespace
