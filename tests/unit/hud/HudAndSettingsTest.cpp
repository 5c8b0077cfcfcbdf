// The HUD's panels and banners, the settings controller and the volumes it applies.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hud/GUIManager.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/persistence/GameData.h"
#include "game/settings/AudioManager.h"
#include "game/settings/SettingsController.h"
#include "tests/unit/level/LevelTestSupport.h"

namespace game {
namespace {

// Gives each test a level scene with the HUD, a settings panel and sound sources. SetUp only
// resets; tests call Build themselves, so they can store preferences first and see them picked up
// at start.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override { ResetForTest(); }

    // The level flow's scene plus both control panels, a banner and a settings panel.
    void Build(int storedMode = -1) {
        // A negative mode leaves the preference unwritten, like a fresh install. It has to be
        // stored before the scene is built, because the panels are chosen as the scene starts.
        if (storedMode >= 0) GameData::SetDefaultControlMode(storedMode);
        engine::Runtime::Get().BeginBuild();
        scene = FlowScene::Build();
        buttons = &engine::SceneObject::Create("InputButtons", &scene.gameplay->transform());
        tilt = &engine::SceneObject::Create("InputTilt", &scene.gameplay->transform());
        scene.hud->InputButtons.Reset(buttons);
        scene.hud->InputTilt.Reset(tilt);
        banner = &engine::SceneObject::Create("BackFlipGUI", &scene.gameplay->transform());
        bannerImage = &banner->AddComponent<engine::Image>();
        // The banner starts hidden, so a test of the fade must activate it first.
        banner->SetActive(false);
        scene.hud->BackFlipGUI.Reset(banner);

        auto& holder = engine::SceneObject::Create("Settings");
        settings = &holder.AddComponent<SettingsController>();
        music = &engine::SceneObject::Create("MusicSlider").AddComponent<engine::Slider>();
        effects = &engine::SceneObject::Create("EffectsSlider").AddComponent<engine::Slider>();
        settings->MusicSlider.Reset(music);
        settings->SundEffecsSlider.Reset(effects);
        for (int i = 0; i < 2; ++i) {
            settings->ControlsSelectedButtons.emplace_back(&engine::SceneObject::Create("Selected"));
            settings->ControlsNotSelectedButtons.emplace_back(&engine::SceneObject::Create("NotSelected"));
        }
        scene.audio->_settings.Reset(settings);
        for (int i = 0; i < 2; ++i) {
            fx.push_back(&engine::SceneObject::Create("Fx").AddComponent<engine::AudioSource>());
            scene.audio->FxSoundSources.emplace_back(fx.back());
        }
        engine::Runtime::Get().EndBuild();
        // The references above are all assigned before this first frame, so components find them
        // set when they start. After it, tests see panels and volumes already applied.
        Step();
    }

    FlowScene scene;
    engine::SceneObject *buttons = nullptr, *tilt = nullptr, *banner = nullptr;
    engine::Image* bannerImage = nullptr;
    SettingsController* settings = nullptr;
    engine::Slider *music = nullptr, *effects = nullptr;
    std::vector<engine::AudioSource*> fx;
};

// Covers values outside the two real choices: -1 means nothing is stored and 7 is an unknown mode,
// and both fall back to the buttons.
TEST_F(HudTest, OnlyModeOneShowsTheTiltPanel) {
    for (int mode : {-1, 0, 1, 7}) {
        // The loop builds four scenes inside one test, so each pass resets by hand. The source
        // list is cleared as well, because Build appends to it and the old pointers refer to the
        // previous scene.
        SetUp();
        fx.clear();
        Build(mode);
        EXPECT_EQ(tilt->activeSelf(), mode == 1) << mode;
        EXPECT_EQ(buttons->activeSelf(), mode != 1) << mode;
    }
}

TEST_F(HudTest, ChoosingTiltInTheLevelSwapsThePanelsAtOnce) {
    Build();
    // No frame is stepped afterwards, so the stored mode, the panels and the button pairs must all
    // change within this call. For each control exactly one button of its pair is shown: index 1
    // shows Selected, index 0 shows NotSelected.
    settings->OnControlsChange(1);
    EXPECT_EQ(GameData::GetDefaultControlMode(), 1);
    EXPECT_TRUE(tilt->activeSelf());
    EXPECT_FALSE(buttons->activeSelf());
    EXPECT_TRUE(settings->ControlsSelectedButtons[1]->activeSelf());
    EXPECT_FALSE(settings->ControlsSelectedButtons[0]->activeSelf());
    EXPECT_TRUE(settings->ControlsNotSelectedButtons[0]->activeSelf());
    EXPECT_FALSE(settings->ControlsNotSelectedButtons[1]->activeSelf());
}

TEST_F(HudTest, AFadedBannerIsHiddenAndItsAlphaRestored) {
    Build();
    banner->SetActive(true);
    // An alpha of 0.01 still counts as visible; the banner is hidden only once alpha is 0. Hiding
    // it also sets alpha to 100 and leaves red, green and blue alone, so the next showing is not
    // taken for a finished fade.
    bannerImage->color = {1, 0, 0, 0.01f};
    Step();
    EXPECT_TRUE(banner->activeSelf());
    bannerImage->color.a = 0.0f;
    Step();
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(bannerImage->color, glm::vec4(1, 0, 0, 100));
}

TEST_F(HudTest, CrashLabelFollowsTheRecordUntilTheRecordIsCleaned) {
    Build();
    scene.hud->AddTotalCrashes();
    EXPECT_EQ(scene.hud->CrashText->text(), "1");
    // Changing the record directly, not through the HUD, shows that the label follows the record's
    // event: 1 + 2 gives "3". Cleanup then drops the subscription, so a later crash leaves the
    // text at "3".
    Record().IncrementCrashCount(2);
    EXPECT_EQ(scene.hud->CrashText->text(), "3");
    Record().Cleanup();
    Record().IncrementCrashCount();
    EXPECT_EQ(scene.hud->CrashText->text(), "3");
}

// Nothing is stored beforehand, so the sliders, the sources and the selected control must all come
// from defaults.
TEST_F(HudTest, AFreshInstallPlaysEverythingAtFullVolume) {
    Build();
    EXPECT_FLOAT_EQ(music->value(), 1.0f);
    EXPECT_FLOAT_EQ(effects->value(), 1.0f);
    EXPECT_TRUE(settings->ControlsSelectedButtons[0]->activeSelf());
    EXPECT_FLOAT_EQ(scene.music->volume(), 1.0f);
    for (auto* s : fx) EXPECT_FLOAT_EQ(s->volume(), 1.0f);
}

TEST_F(HudTest, EachSliderSetsItsOwnSourcesAtOnceAndStoresTheValue) {
    Build();
    // The source changes inside SetValue, with no frame stepped. The other group is checked after
    // each change: music at 0.3 leaves effects at 1.0, and effects at 0.6 leave music at 0.3.
    music->SetValue(0.3f);
    EXPECT_FLOAT_EQ(GameData::GetBackgroundSoundVolume(), 0.3f);
    EXPECT_FLOAT_EQ(scene.music->volume(), 0.3f);
    for (auto* s : fx) EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    effects->SetValue(0.6f);
    EXPECT_FLOAT_EQ(GameData::GetFXVolume(), 0.6f);
    for (auto* s : fx) EXPECT_FLOAT_EQ(s->volume(), 0.6f);
    EXPECT_FLOAT_EQ(scene.music->volume(), 0.3f);
}

TEST_F(HudTest, AStoredVolumeIsAppliedWhenTheSceneStarts) {
    GameData::SetBackgroundSoundVolume(0.25f);
    // The effect sources start from this stored master volume, 0.5, while the music takes its own
    // 0.25.
    GameData::SetMasterVolume(0.5f);
    Build();
    EXPECT_FLOAT_EQ(music->value(), 0.25f);
    EXPECT_FLOAT_EQ(scene.music->volume(), 0.25f);
    for (auto* s : fx) EXPECT_FLOAT_EQ(s->volume(), 0.5f);
}

TEST_F(HudTest, ASecondSettingsControllerRemovesItself) {
    Build();
    auto& second = engine::SceneObject::Create("Second settings");
    // A tracked reference is needed because the object is destroyed during the next step, after
    // which the plain reference must not be used. The first controller stays the instance
    // throughout.
    engine::Ref<engine::SceneObject> secondRef(&second);
    second.AddComponent<SettingsController>();
    EXPECT_EQ(SettingsController::Instance(), settings);
    Step();
    EXPECT_FALSE(secondRef.IsLive());
}

}  // namespace
}  // namespace game
