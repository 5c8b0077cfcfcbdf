#pragma once
// Runs a scene in a real window for a few frames and hands back the last frame as a PNG on disk
// and in memory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "app/AppLoop.h"
#include "engine/render/ImageFile.h"
#include "engine/render/UIDrawListProvider.h"
#include "game/composition/ProcessState.h"
#include "BuildPaths.h"

namespace engine::testing {

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (scripts/test starts Xvfb)";
        game::ResetProcessState();
        UIDrawListProviders::Clear();
    }
    void TearDown() override {
        UIDrawListProviders::Clear();
        game::ResetProcessState();
    }

    // Renders `frames` frames of what `build` creates; returns the last one.
    ImageData Render(const std::string& name, std::function<void()> build, int frames = 3, int width = 320,
                     int height = 180) {
        AppOptions options;
        options.width = width;
        options.height = height;
        options.vsync = false;
        options.frames = frames;
        options.fixedDelta = 1.0f / 60.0f;
        options.screenshotPath = std::string(SKARVELO_TEST_OUTPUT_DIR) + "/render/" + name + ".png";
        options.onStarted = std::move(build);
        options.programCacheFolder = programCacheFolder;
        exitCode = AppLoop::Run(options);
        bool ok = false;
        ImageData image = ImageFile::LoadPng(options.screenshotPath, &ok);
        EXPECT_TRUE(ok) << options.screenshotPath;
        return image;
    }

    static glm::ivec3 Pixel(const ImageData& image, int x, int y) {
        const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
        return {p[0], p[1], p[2]};
    }

    int exitCode = -1;
    std::string programCacheFolder;  // empty: the player's cache folder, as the game uses
};

}  // namespace engine::testing
