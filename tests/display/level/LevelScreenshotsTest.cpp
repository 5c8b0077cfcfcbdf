// The level scene in a real window at 1280x720: a level with the HUD and the bike riding, the
// victory popup and the failure popup, saved as PNGs under the build's test-output folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "app/AppLoop.h"
#include "engine/render/ImageFile.h"
#include "game/composition/ProcessState.h"
#include "game/infrastructure/TrayChecker.h"
#include "game/level/GameManager.h"
#include "game/level/LevelFile.h"
#include "game/persistence/GameData.h"
#include "game/riding/RidingBot.h"
#include "BuildPaths.h"

namespace game {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

class LevelScreenshotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (scripts/test starts Xvfb)";
        ResetProcessState();
        engine::Input::Install(false);
        std::filesystem::create_directories(std::string(SKARVELO_TEST_OUTPUT_DIR) + "/level");
    }
    void TearDown() override { ResetProcessState(); }

    // Rides level 0 with the bot for `frames` frames, calling `atFrame` once at frame `when`.
    engine::ImageData Shoot(const std::string& name, int frames, int when = -1, std::function<void()> atFrame = {}) {
        std::string path = std::string(SKARVELO_TEST_OUTPUT_DIR) + "/level/" + name + ".png";
        engine::AppOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.vsync = false;
        options.frames = frames;
        options.fixedDelta = 1.0f / 60.0f;
        options.screenshotPath = path;
        options.onStarted = [] {
            GameData::CurrentLevel = 0;
            engine::SceneManager::LoadScene("Game");
            // A virtual X server's focus changes must not pause the level under test.
            TrayChecker::PauseRunningLevel = nullptr;
            auto& bot = engine::SceneObject::Create("RidingBot").AddComponent<RidingBot>();
            std::vector<std::vector<glm::vec2>> strips;
            if (auto level = LevelFile::LoadLevel(0))
                for (auto& strip : level->ground) strips.push_back(strip.points);
            bot.SetCourse(strips);
        };
        int frame = 0;
        options.onFrameDone = [&](double) {
            if (++frame == when && atFrame) atFrame();
        };
        EXPECT_EQ(engine::AppLoop::Run(options), 0);
        bool ok = false;
        engine::ImageData image = engine::ImageFile::LoadPng(path, &ok);
        EXPECT_TRUE(ok) << path;
        return image;
    }

    // Mean brightness (0..1) of a rectangle given in fractions of the picture.
    static float Brightness(const engine::ImageData& image, float x0, float y0, float x1, float y1) {
        double sum = 0;
        int n = 0;
        for (int y = int(y0 * image.height); y < int(y1 * image.height); ++y)
            for (int x = int(x0 * image.width); x < int(x1 * image.width); ++x) {
                const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * image.channels];
                sum += (p[0] + p[1] + p[2]) / (3.0 * 255.0);
                ++n;
            }
        return n ? float(sum / n) : 0.0f;
    }
    // The share of pixels in a rectangle that are near white (label text).
    static float WhiteShare(const engine::ImageData& image, float x0, float y0, float x1, float y1) {
        int white = 0, n = 0;
        for (int y = int(y0 * image.height); y < int(y1 * image.height); ++y)
            for (int x = int(x0 * image.width); x < int(x1 * image.width); ++x) {
                const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * image.channels];
                white += p[0] > 230 && p[1] > 230 && p[2] > 230;
                ++n;
            }
        return n ? float(white) / n : 0.0f;
    }
};

TEST_F(LevelScreenshotsTest, ALevelWithTheHudAndTheBikeRiding) {
    engine::ImageData shot = Shoot("level_00_hud", 150);
    ASSERT_EQ(shot.width, kWidth);
    // The countdown at the top in the middle, the score at the top left.
    EXPECT_GT(WhiteShare(shot, 0.40f, 0.06f, 0.60f, 0.14f), 0.05f);
    EXPECT_GT(WhiteShare(shot, 0.03f, 0.06f, 0.15f, 0.14f), 0.01f);
    // Sky above, ground below.
    EXPECT_GT(Brightness(shot, 0.3f, 0.2f, 0.7f, 0.3f), Brightness(shot, 0.3f, 0.9f, 0.7f, 0.95f));
}

TEST_F(LevelScreenshotsTest, TheVictoryPopup) {
    engine::ImageData shot = Shoot("victory_popup", 170, 20, [] { GameManager::Agent->OnVictory(); });
    // The dark panel covers the middle of the screen, with its rows of words.
    EXPECT_LT(Brightness(shot, 0.42f, 0.45f, 0.58f, 0.55f), 0.35f);
    EXPECT_GT(WhiteShare(shot, 0.32f, 0.25f, 0.68f, 0.6f), 0.01f);
}

TEST_F(LevelScreenshotsTest, TheFailurePopup) {
    engine::ImageData shot = Shoot("failure_popup", 30, 10, [] { GameManager::Agent->OnFailedInstant(); });
    EXPECT_LT(Brightness(shot, 0.42f, 0.45f, 0.58f, 0.55f), 0.35f);
    EXPECT_GT(WhiteShare(shot, 0.32f, 0.25f, 0.68f, 0.6f), 0.01f);
}

}  // namespace
}  // namespace game
