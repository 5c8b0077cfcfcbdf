// The opening view of each of the fifteen levels in a real window at 1280x720, saved as
// test-output/levels/level_NN_opening.png: the bike at the start with the level's sky, ground and
// props behind it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "app/AppLoop.h"
#include "engine/render/ImageFile.h"
#include "game/composition/ProcessState.h"
#include "game/infrastructure/TrayChecker.h"
#include "game/persistence/GameConstants.h"
#include "game/persistence/GameData.h"
#include "BuildPaths.h"

namespace game {
namespace {

class LevelOpeningViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (scripts/test starts Xvfb)";
        ResetProcessState();
        engine::Input::Install(false);
        std::filesystem::create_directories(std::string(SKARVELO_TEST_OUTPUT_DIR) + "/levels");
    }
    void TearDown() override { ResetProcessState(); }

    // Mean of one colour channel over a band of rows, given in fractions of the picture's height.
    static float Channel(const engine::ImageData& image, int channel, float y0, float y1) {
        double sum = 0;
        long n = 0;
        for (int y = int(y0 * image.height); y < int(y1 * image.height); ++y)
            for (int x = 0; x < image.width; x += 4) {
                sum += image.pixels[(size_t(y) * image.width + x) * image.channels + channel] / 255.0;
                ++n;
            }
        return n ? float(sum / n) : 0.0f;
    }
};

TEST_F(LevelOpeningViewsTest, EveryLevelOpensOnItsOwnSkyAndGround) {
    for (int level = 0; level < GameConstants::MaxLevelCount; ++level) {
        char name[64];
        std::snprintf(name, sizeof name, "/levels/level_%02d_opening.png", level);
        std::string path = std::string(SKARVELO_TEST_OUTPUT_DIR) + name;
        engine::AppOptions options;
        options.width = 1280;
        options.height = 720;
        options.vsync = false;
        options.frames = 90;
        options.fixedDelta = 1.0f / 60.0f;
        options.screenshotPath = path;
        options.onStarted = [level] {
            GameData::CurrentLevel = level;
            engine::SceneManager::LoadScene("Game");
            TrayChecker::PauseRunningLevel = nullptr;  // a virtual X server's focus must not pause it
        };
        ASSERT_EQ(engine::AppLoop::Run(options), 0) << "level " << level;
        bool ok = false;
        engine::ImageData image = engine::ImageFile::LoadPng(path, &ok);
        ASSERT_TRUE(ok) << path;
        // Sky and backdrop above, the track's ground below: the two bands differ in colour.
        float difference = 0.0f;
        for (int channel = 0; channel < 3; ++channel)
            difference += std::abs(Channel(image, channel, 0.05f, 0.25f) - Channel(image, channel, 0.55f, 0.75f));
        EXPECT_GT(difference, 0.1f) << path;
        ResetProcessState();
        engine::Input::Install(false);
    }
}

}  // namespace
}  // namespace game
