// The "Game" scene as the build list makes it: one entry per level, only the chosen level built and
// shown, its countdown, sky and music; a refused level file leaves the rest of the scene whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/ResourceStore.h"
#include "engine/ui/Button.h"
#include "game/hud/GUIManager.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/level/GameManager.h"
#include "game/level/LevelBuilder.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelManager.h"
#include "game/level/TimerController.h"
#include "game/persistence/GameData.h"
#include "game/persistence/Preferences.h"
#include "game/riding/CheckpointHolder.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/settings/SettingsController.h"
#include "tests/unit/level/LevelTestSupport.h"

namespace game {
namespace {

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override { ResetForTest(); }
    void Enter(int level) {
        GameData::CurrentLevel = level;
        engine::SceneManager::LoadScene("Game");
        engine::Runtime::Get().FlushDeferred();
        Step();
    }
};

TEST_F(GameSceneTest, ShowsOnlyTheChosenLevelWithItsCountdownSkyAndMusic) {
    Enter(2);
    LevelManager* levels = LevelManager::Agent.Get();
    ASSERT_TRUE(levels);
    ASSERT_EQ(levels->mLevels.size(), 15u);
    ASSERT_EQ(levels->mLevelStartPoint.size(), 15u);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(levels->mLevels[i].IsLive(), i == 2) << i;
    EXPECT_TRUE(levels->mLevels[2]->activeSelf());
    EXPECT_TRUE(levels->StartPoint(2));
    // Headless, nothing that only draws is built: the ground has its colliders but no meshes.
    engine::SceneObject* ground = engine::Runtime::Get().FindObject("Ground 0");
    ASSERT_TRUE(ground);
    EXPECT_TRUE(ground->GetComponent<engine::Collider>());
    EXPECT_TRUE(ground->GetComponentsInChildren<engine::MeshRenderer>(true).empty());
    EXPECT_EQ(engine::Runtime::Get().FindObject("Backdrop"), nullptr);
    EXPECT_EQ(engine::Runtime::Get().FindObject("Props"), nullptr);
    auto level = LevelFile::Load(LevelFile::PathOf(2));
    ASSERT_TRUE(level);
    EXPECT_NEAR(TimerController::Agent->MTimer(), level->countdown, 0.1f);
    EXPECT_TRUE(TimerController::Agent->canRunTimer);
    EXPECT_EQ(engine::RenderSettings::skybox(), levels->skyboxMaterial[2]);
    EXPECT_EQ(Preferences::ShowStatus(), 1);
    ASSERT_TRUE(levels->SoundSource_BGM);
    EXPECT_TRUE(levels->SoundSource_BGM->isPlaying());
    EXPECT_EQ(levels->SoundSource_BGM->clip()->name().find("Jungle_birds") != std::string::npos, true);
    auto* holder = levels->mLevels[2]->GetComponent<CheckpointHolder>();
    ASSERT_TRUE(holder);
    EXPECT_GE(holder->mCheckpoints.size(), 2u);
    EXPECT_TRUE(GameManager::Agent && GUIManager::Agent && SettingsController::Instance());
}

TEST_F(GameSceneTest, TheFirstTwoLevelsLeaveTheStatusFlagAlone) {
    Enter(1);
    EXPECT_EQ(Preferences::ShowStatus(), 0);
}

TEST_F(GameSceneTest, ResumingAtACheckpointStartsTheCountdownFromItsTime) {
    // The record is held by the container, which the scene's bootstrap makes; take a checkpoint
    // in a first load, then come back.
    Enter(0);
    Record().SetCurrentCheckPoint({40.0f, 1.2f, 0.0f});
    Record().SetCheckpointTime(42.5f);
    engine::SceneManager::LoadScene("Game");
    engine::Runtime::Get().FlushDeferred();
    Step();
    EXPECT_NEAR(TimerController::Agent->MTimer(), 42.5f, 0.05f);
}

// A refused level file is named once, and the level scene does not run an empty level: it goes
// back to the main menu's level list (the garage refuses to start it in the first place).
TEST_F(GameSceneTest, ARefusedLevelFileIsNamedAndTheSceneGoesBackToTheLevelList) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("skarvelo-levels-" + std::to_string(::getpid()));
    fs::create_directories(root / "levels");
    std::ifstream good(LevelFile::PathOf(4));
    std::string text((std::istreambuf_iterator<char>(good)), {});
    text.replace(text.find("\"countdown\""), 11, "\"countdwn\"");
    std::ofstream(root / "levels" / "level_04.json") << text;
    auto roots = engine::ResourceStore::Roots();
    roots.insert(roots.begin(), root);
    engine::ResourceStore::SetRoots(roots);

    Enter(4);
    EXPECT_TRUE(engine::Log::Contains("levels/level_04.json: field 'countdwn'"));
    EXPECT_TRUE(LevelFile::WasRefused(4));
    Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
    int errors = 0;
    for (const auto& line : engine::Log::Captured()) errors += line.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1) << "one line for the refusal, nothing from a level that never ran";
    fs::remove_all(root);
}

// The death view puts the camera 2 m in front of the rider and 7 m up; the riding view 7 m in
// front and 2 m up. Nothing the levels draw along the lane (ground, water) may stand between the
// lane and either camera, or a crash fills the screen with the inside of the ground.
TEST_F(GameSceneTest, NoLevelDrawsItsGroundOrWaterInFrontOfTheCameras) {
    constexpr float kDeathViewCameraZ = -2.0f;
    constexpr float kClearance = 0.4f;  // a tumbling rider ends up this far in front of the lane
    int checked = 0;
    for (int index = 0; index < 15; ++index) {
        auto definition = LevelFile::LoadLevel(index);
        ASSERT_TRUE(definition) << index;
        engine::SceneObject* root = LevelBuilder::Build(index, *definition, {.scenery = true}).root;
        for (auto* renderer : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            const std::string& part = renderer->gameObject().name();
            if (part != "Body" && part != "Surface" && part != "Edge") continue;
            ++checked;
            glm::vec3 worldMin = renderer->transform().TransformPoint(renderer->mesh()->bounds().min);
            EXPECT_GE(worldMin.z, kDeathViewCameraZ + kClearance)
                << root->name() << " / " << renderer->transform().parent()->gameObject().name() << " / " << part;
        }
        engine::Destroy(*root);
        Step();
    }
    EXPECT_GT(checked, 15 * 3);
}

// The level's tap buttons click like the menus' do; the held riding controls stay silent.
TEST_F(GameSceneTest, TapButtonsClickAndRidingControlsDoNot) {
    Enter(0);
    engine::SceneObject* canvas = engine::Runtime::Get().FindObject("Canvas");
    ASSERT_TRUE(canvas);
    auto* click = canvas->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(click && click->clip());
    auto button = [&](const char* name) {
        for (auto* b : canvas->GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject().name() == name) return b;
        return static_cast<engine::Button*>(nullptr);
    };
    for (auto [name, clicks] : {std::pair{"PauseButton", true}, std::pair{"ResumeButton", true},
                                std::pair{"SkipLevelButton", true}, std::pair{"ThrottleButton", false},
                                std::pair{"LeanBackButton", false}}) {
        engine::Button* b = button(name);
        ASSERT_TRUE(b) << name;
        click->Stop();
        b->onClick.Raise();
        EXPECT_EQ(click->isPlaying(), clicks) << name;
    }
}

// Pause stops the bike's engine with game time, keeps the music going, and resume brings it back.
TEST_F(GameSceneTest, PauseSilencesTheBikeAndResumeRestartsIt) {
    Enter(0);
    Step(10);
    auto bikeSoundsPlaying = [] {
        int playing = 0;
        for (auto* bike : engine::Runtime::Get().FindAll<Motorcycle_Controller>())
            for (auto* sound : bike->gameObject().GetComponentsInChildren<engine::AudioSource>())
                playing += sound->isPlaying() ? 1 : 0;
        return playing;
    };
    ASSERT_GE(bikeSoundsPlaying(), 1) << "the engine runs while riding";
    GameManager::Agent->OnPause();
    Step(2);
    EXPECT_EQ(bikeSoundsPlaying(), 0);
    EXPECT_TRUE(LevelManager::Agent->SoundSource_BGM->isPlaying());
    GameManager::Agent->OnResume();
    Step(2);
    EXPECT_GE(bikeSoundsPlaying(), 1);
}

}  // namespace
}  // namespace game
