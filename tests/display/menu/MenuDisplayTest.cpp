// The menus drawn in a real window and saved as PNGs: the splash, the main menu at three screen
// shapes, the level list with locked levels, the garage with its bars, the coin-shortage window,
// the rating dialog, and the main menu and garage in Arabic.
#include <gtest/gtest.h>

#include "tests/display/render/DisplayFixture.h"

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "app/AppLoop.h"
#include "engine/render/ImageFile.h"
#include "engine/render/UIDrawListProvider.h"
#include "engine/ui/Button.h"
#include "game/composition/ProcessState.h"
#include "game/localisation/Localisation.h"
#include "game/menu/GarageController.h"
#include "game/persistence/GameData.h"
#include "BuildPaths.h"

namespace {

using Localisationw::Scripts::GameLanguage;
using Localisationw::Scripts::Localisation;

// Drives the menus as a player would and judges the result by the colours in the last frame.
// Render loads a scene by index, runs the app loop, and after each finished frame performs the
// steps listed for that frame number; Click finds a button by its object's name among the live
// buttons. The saved picture is then read back, and ColourAt turns canvas points into window
// pixels, so one set of coordinates serves windows of different widths. Tests that render several
// times reset the process state before each run, because the fixture does so only around a whole
// test.
engine::Button* FindButton(const std::string& name) {
    for (auto* button : engine::Runtime::Get().FindAll<engine::Button>())
        if (button->gameObject().name() == name) return button;
    return nullptr;
}

// An unknown name fails the test, but the fatal assertion returns only from Click, so the run
// carries on to its last frame.
void Click(const std::string& name) {
    engine::Button* button = FindButton(name);
    ASSERT_NE(button, nullptr) << name;
    button->Click();
}

// What happens at a frame of a run: a step that the test takes, in order.
struct Step {
    // Counted from 1, the first finished frame. Steps that share a frame run in list order, and a
    // number above the run's frame count is never reached.
    int frame;
    std::function<void()> action;
};

// Set-up and tear-down come from the shared display fixture.
class MenuDisplayTest : public engine::testing::DisplayTest {
protected:

    engine::ImageData Render(const std::string& name, int sceneIndex, std::vector<Step> steps, int frames,
                             int width = 1280, int height = 720) {
        engine::AppOptions options;
        options.width = width;
        options.height = height;
        options.vsync = false;
        options.frames = frames;
        options.fixedDelta = 1.0f / 60.0f;
        options.screenshotPath = std::string(SKARVELO_TEST_OUTPUT_DIR) + "/menu/" + name + ".png";
        options.onStarted = [sceneIndex] { engine::SceneManager::LoadScene(sceneIndex); };
        int frame = 0;
        // Steps run after a frame is finished, so what they change can show in the next frame at
        // the earliest. A run therefore needs frames left after its last step.
        options.onFrameDone = [&](double) {
            ++frame;
            for (auto& step : steps)
                if (step.frame == frame) step.action();
        };
        EXPECT_EQ(engine::AppLoop::Run(options), 0);
        bool ok = false;
        engine::ImageData image = engine::ImageFile::LoadPng(options.screenshotPath, &ok);
        EXPECT_TRUE(ok) << options.screenshotPath;
        return image;
    }

    static glm::vec3 Colour(const engine::ImageData& image, int x, int y) {
        // Expects four bytes per pixel and a point inside the picture; the result is scaled to
        // 0..1.
        const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }
    // A point of the 1920x1080 reference canvas (origin in the middle, y up) in window pixels.
    static glm::ivec2 At(const engine::ImageData& image, glm::vec2 canvas) {
        // Only the height sets the scale, and x is measured from the middle, so wider windows just
        // show more at the sides. At 1280x720 the scale is 2/3, and (-200, 10) lands on pixel
        // (506, 353); at 960x720 the same point is at x = 346.
        const float scale = image.height / 1080.0f;
        return {int(image.width * 0.5f + canvas.x * scale), int(image.height * 0.5f - canvas.y * scale)};
    }
    static glm::vec3 ColourAt(const engine::ImageData& image, glm::vec2 canvas) {
        glm::ivec2 p = At(image, canvas);
        return Colour(image, p.x, p.y);
    }
    static bool Greenish(glm::vec3 c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f; }
    // Tests for lack of colour and not for brightness, so any neutral tone passes. Blue has
    // slightly more room than red.
    static bool Grey(glm::vec3 c) { return std::abs(c.r - c.g) < 0.06f && std::abs(c.g - c.b) < 0.08f; }
};

TEST_F(MenuDisplayTest, SplashShowsTheIntroClip) {
    engine::ImageData image = Render("splash", 0, {}, 20);
    ASSERT_GT(image.width, 0);
    int lit = 0;
    for (int y = 0; y < image.height; y += 8)
        for (int x = 0; x < image.width; x += 8) lit += glm::length(Colour(image, x, y)) > 0.15f;
    EXPECT_GT(lit, 50) << "the clip's frames are on screen, not a black window";
}

TEST_F(MenuDisplayTest, MainMenuAtEveryScreenShape) {
    struct Shape {
        const char* name;
        int width;
    };
    for (const Shape& shape : {Shape{"main_menu", 1280}, Shape{"main_menu_4x3", 960}, Shape{"main_menu_21x9", 1680}}) {
        // SetUp resets only once per test, so each further run in the loop needs its own reset to
        // start fresh.
        game::ResetProcessState();
        engine::ImageData image = Render(shape.name, 1, {}, 6, shape.width, 720);
        ASSERT_GT(image.width, 0);
        EXPECT_TRUE(Greenish(ColourAt(image, {-200.0f, 10.0f}))) << shape.name << ": the play button";
        // The title's orange letters, across the middle of the screen.
        int orange = 0;
        // 151 samples, 6 units apart. Even the 4:3 window reaches 720 units to each side, so the
        // whole line is on screen.
        for (float x = -450.0f; x <= 450.0f; x += 6.0f) {
            glm::vec3 c = ColourAt(image, {x, 300.0f});
            orange += c.r > 0.85f && c.g > 0.4f && c.g < 0.7f && c.b < 0.3f;
        }
        EXPECT_GT(orange, 20) << shape.name;
    }
}

TEST_F(MenuDisplayTest, LevelListShowsLockedLevelsGreyed) {
    // Set after the fixture's reset and before the scene loads, so that the list is built from
    // this progress.
    game::GameData::SetLevelUnlockStatus(1);
    engine::ImageData image = Render("level_select", 1, {{2, [] { Click("Play"); }}}, 12);
    ASSERT_GT(image.width, 0);
    // The list starts at its left end: cards of 300 units with 40 between, from 40 units in.
    const float left = -image.width * 1080.0f / image.height * 0.5f;
    auto cardCentre = [&](int level) { return glm::vec2(left + 40.0f + level * 340.0f + 150.0f, -200.0f); };
    EXPECT_TRUE(Greenish(ColourAt(image, cardCentre(0)))) << "level 1 plays";
    EXPECT_TRUE(Grey(ColourAt(image, cardCentre(3)))) << "level 4 is locked and grey";
}

TEST_F(MenuDisplayTest, GarageShowsTheBikeAndItsBars) {
    // Each step has a frame of its own, because it relies on the screen that the step before it
    // opened.
    engine::ImageData image = Render("garage", 1, {{2, [] { Click("Play"); }}, {3, [] { Click("Level0"); }},
                                                   {4, [] { game::GarageController::Agent->SelectVehicle(3); }}},
                                     40);
    ASSERT_GT(image.width, 0);
    // Bike 3's first bar (speed, 0.35 full) is lit at its start and dark past its end.
    const glm::vec3 filled = ColourAt(image, {470.0f - 180.0f, 40.0f + 130.0f - 16.0f});
    const glm::vec3 empty = ColourAt(image, {470.0f + 180.0f, 40.0f + 130.0f - 16.0f});
    EXPECT_GT(filled.r, 0.8f);
    EXPECT_LT(empty.r, 0.3f);
}

TEST_F(MenuDisplayTest, CoinShortageWindowOverTheGarage) {
    // The run goes on for 90 frames after the Buy click, which is 1.5 seconds at the fixed step of
    // 1/60.
    engine::ImageData image = Render("coin_shortage", 1,
                                     {{2, [] { Click("Play"); }}, {3, [] { Click("Level0"); }},
                                      {4, [] { game::GarageController::Agent->SelectVehicle(9); }},
                                      {5, [] { Click("Buy"); }}},
                                     5 + 90);
    ASSERT_GT(image.width, 0);
    const glm::vec3 card = ColourAt(image, {-300.0f, 60.0f});
    EXPECT_GT(card.r, card.g + 0.15f) << "the red message card is shown";
}

TEST_F(MenuDisplayTest, RatingDialogWithChosenStars) {
    engine::ImageData image = Render("rating", 1, {{2, [] { Click("Rate"); }}, {3, [] { Click("Star4"); }}}, 10);
    ASSERT_GT(image.width, 0);
    const glm::vec3 lit = ColourAt(image, {150.0f, 10.0f});      // the fourth star
    const glm::vec3 dim = ColourAt(image, {300.0f, 10.0f});      // the fifth
    EXPECT_GT(lit.r, 0.8f);
    // Comparing the two stars as well rules out a row in which both are equally bright.
    EXPECT_GT(lit.r, dim.r + 0.3f);
}

TEST_F(MenuDisplayTest, MainMenuAndGarageInArabic) {
    for (const char* name : {"main_menu_arabic", "garage_arabic"}) {
        game::ResetProcessState();
        // The language is chosen after the reset, so that the reset cannot undo it, and before the
        // scene builds its labels.
        Localisation::CurrentLanguage = GameLanguage::Arabic;
        Localisation::LoadLanguage();
        std::vector<Step> steps;
        // Wrapping the name in a std::string compares the letters; two char pointers would compare
        // addresses. The main menu keeps an empty step list.
        if (std::string(name) == "garage_arabic")
            steps = {{2, [] { Click("Play"); }}, {3, [] { Click("Level0"); }}};
        engine::ImageData image = Render(name, 1, steps, 30);
        // Only the picture's existence is checked here; no colours or words are tested.
        ASSERT_GT(image.width, 0);
    }
}

// Keyboard and gamepad: the focus ring is drawn around the focused button, follows Tab, and goes
// away once the player touches the screen.
TEST_F(MenuDisplayTest, FocusRingFollowsTheKeyboardAndHidesForTouch) {
    auto ringAt = [](const engine::ImageData& image, glm::vec2 canvas) {
        const glm::vec3 c = ColourAt(image, canvas);
        return c.r > 0.9f && c.g > 0.75f && c.b < 0.45f;
    };
    // Just above the top edges of Play (0, 10; 160 high) and Settings (-360, -190; 104 high).
    const glm::vec2 abovePlay{0.0f, 101.0f}, aboveSettings{-360.0f, -127.0f};
    auto tap = [](engine::KeyCode key) {
        return std::vector<Step>{{2, [key] { engine::Input::InjectKey(key, true); }},
                                 {3, [key] { engine::Input::InjectKey(key, false); }}};
    };
    engine::ImageData start = Render("focus_ring_play", 1, {}, 8);
    ASSERT_GT(start.width, 0);
    EXPECT_TRUE(ringAt(start, abovePlay)) << "the focus starts on Play";
    EXPECT_FALSE(ringAt(start, aboveSettings));

    game::ResetProcessState();
    engine::ImageData tabbed = Render("focus_ring_settings", 1, tap(engine::KeyCode::Tab), 8);
    EXPECT_TRUE(ringAt(tabbed, aboveSettings)) << "Tab moves it on";
    EXPECT_FALSE(ringAt(tabbed, abovePlay));

    game::ResetProcessState();
    std::vector<Step> steps = tap(engine::KeyCode::Tab);
    steps.push_back({4, [] { engine::Input::InjectTouchDown(7, {5.0f, 360.0f}); }});
    steps.push_back({5, [] { engine::Input::InjectTouchUp(7, {5.0f, 360.0f}); }});
    engine::ImageData touched = Render("focus_ring_touched", 1, steps, 9);
    EXPECT_FALSE(ringAt(touched, aboveSettings)) << "a touch player sees no ring";
}

}  // namespace
