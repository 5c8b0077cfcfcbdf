// The level scene ("Game"): the bootstrap, the level flow and its popups, the level manager and
// countdown, the HUD, the vehicle manager, the follow camera, settings and audio, and the chosen
// level (the level manager's lists keep an entry for each of the fifteen).
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuContext.h"
#include "engine/store/DataAssets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/GUIManager.h"
#include "game/hud/GameHudBuilder.h"
#include "game/hud/UiKit.h"
#include "game/localisation/MirrorForLanguage.h"
#include "game/infrastructure/ManagerRunner.h"
#include "game/infrastructure/ManagersContainerTemplate.h"
#include "game/infrastructure/TrayChecker.h"
#include "game/level/GameManager.h"
#include "game/level/GamePopupsBuilder.h"
#include "game/level/LevelAssetCache.h"
#include "game/level/LevelAudioData.h"
#include "game/level/LevelBuilder.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelManager.h"
#include "game/level/TimerController.h"
#include "game/level/LevelShortcuts.h"
#include "game/menu/GameSceneMobileInput.h"
#include "game/menu/look/MenuSounds.h"
#include "game/menu/screens/MenuScreens.h"
#include "game/persistence/GameConstants.h"
#include "game/persistence/GameData.h"
#include "game/records/RecordsHud.h"
#include "game/records/RunRecorder.h"
#include "game/riding/LevelStepClock.h"
#include "game/riding/PlayerStuckButton.h"
#include "game/riding/SmoothFollow.h"
#include "game/level/VehicleManager.h"
#include "game/riding/VehicleTemplates.h"
#include "game/scenes/BuildList.h"
#include "game/settings/AudioManager.h"
#include "game/settings/SettingsController.h"

namespace game {

namespace {

engine::AudioSource& Sound(engine::Transform& parent, const char* name, const char* clip, bool loop = false) {
    auto& source = engine::SceneObject::Create(name, &parent).AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetLoop(loop);
    if (clip) source.SetClip(LevelAssetCache::Clip(clip));
    return source;
}

void BuildCamera() {
    auto& camera = engine::SceneObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    auto& follow = camera.AddComponent<SmoothFollow>();
    // The riding view; the death and respawn views switch between (2, 7) and (7, 2).
    follow.distance = 7.0f;
    follow.height = 2.0f;
    camera.transform().SetPosition({0.0f, 3.0f, -7.0f});
}

// The riding controls are held, not tapped: a click on every release of the throttle would be noise.
bool IsRidingControl(const engine::Button& button) {
    const engine::Transform* panel = button.transform().parent();
    if (!panel) return false;
    const std::string& name = panel->gameObject().name();
    return name == "InputButtons" || name == "InputTilt";
}

// Every tap button of the level clicks, as the menus' buttons do; the click is an effect.
void AddClicks(engine::SceneObject& canvas, AudioManager& audio) {
    auto& click = MenuSounds::Click(canvas);
    audio.FxSoundSources.emplace_back(&click);
    for (auto* button : canvas.GetComponentsInChildren<engine::Button>(true))
        if (!IsRidingControl(*button))
            button->onClick.Subscribe(engine::WhileLive(click, [](engine::AudioSource& c) { c.Play(); }));
}

// Only the level being played is built; the other indexes keep empty entries, so every per-level
// list still has one entry per level and the level manager's lookups line up. A load then costs
// one level, not fifteen. With no renderer (headless runs), what only draws is left out as well.
void BuildLevels(LevelManager& levels, AudioManager& audio) {
    const int played = GameData::CurrentLevel;
    LevelBuildOptions options;
    options.scenery = engine::GpuContext::alive();
    for (int i = 0; i < GameConstants::MaxLevelCount; ++i) {
        if (i != played) {
            levels.mLevels.emplace_back();
            levels.mLevelStartPoint.emplace_back();
            levels.mLevelTimer.push_back(0.0f);
            levels.skyboxMaterial.push_back(nullptr);
            levels.mFireworksHolder.emplace_back();
            levels._audioTypes.push_back(LevelAudioType::Jungle_birds);
            continue;
        }
        std::optional<LevelDefinition> definition = LevelFile::LoadLevel(i);
        BuiltLevel built = definition ? LevelBuilder::Build(i, *definition, options) : LevelBuilder::BuildMissing(i);
        levels.mLevels.emplace_back(built.root);
        levels.mLevelStartPoint.emplace_back(built.start);
        levels.mLevelTimer.push_back(definition ? definition->countdown : 60.0f);
        levels.skyboxMaterial.push_back(built.sky);
        levels.mFireworksHolder.push_back(built.fireworks);
        levels._audioTypes.push_back(definition ? definition->music : LevelAudioType::Jungle_birds);
        // Checkpoint chimes are effects: the effects volume reaches them.
        for (auto* chime : built.root->GetComponentsInChildren<engine::AudioSource>(true))
            audio.FxSoundSources.emplace_back(chime);
    }
}

}  // namespace

void BuildGameScene(engine::Scene&) {
    engine::SceneObject::Create("LevelStepClock").AddComponent<LevelStepClock>();
    auto& bootstrap = engine::SceneObject::Create("ManagerRunner");
    bootstrap.AddComponent<ManagerRunner>(MakeManagersContainerTemplate());
    engine::SceneObject::Create("TrayChecker").AddComponent<TrayChecker>();
    TrayChecker::PauseRunningLevel = [] {
        GameManager* manager = GameManager::Agent.Get();
        if (manager && !manager->IsVicotory() && !manager->IsFail()) manager->OnPause();
    };

    BuildCamera();

    // Settings and audio sit on objects that are active when the scene loads: the bike subscribes
    // to the settings controller when it starts.
    auto& settingsHolder = engine::SceneObject::Create("SettingsController");
    auto& audioObject = engine::SceneObject::Create("AudioManager");
    auto& audio = audioObject.AddComponent<AudioManager>();
    engine::Transform& sounds = audioObject.transform();

    auto& levelObject = engine::SceneObject::Create("LevelManager");
    auto& levels = levelObject.AddComponent<LevelManager>();
    levels._audioData = engine::DataAssets::Load<LevelAudioData>(LevelAudioData::AssetName);
    levels.SoundSource_BGM.Reset(&Sound(sounds, "Music", nullptr, true));
    audio.BackgroundSoundSources.emplace_back(levels.SoundSource_BGM.Get());
    BuildLevels(levels, audio);

    auto& canvas = ui::Canvas("Canvas");
    GameHud hud = GameHudBuilder::Build(canvas.transform());
    auto& timer = engine::SceneObject::Create("TimerController").AddComponent<TimerController>();
    timer.mTimerText.Reset(hud.timerText);

    auto& managerObject = engine::SceneObject::Create("GameManager");
    auto& manager = managerObject.AddComponent<GameManager>();
    manager._audio.Reset(&audio);
    manager.GameplayGUI.Reset(hud.root);
    manager.WinSound.Reset(&Sound(sounds, "WinSound", "audio/win"));
    manager.LoseSound.Reset(&Sound(sounds, "LoseSound", "audio/lose"));
    for (const char* crash : {"audio/crash1", "audio/crash2", "audio/crash3"})
        manager.PlayerDeathSounds.emplace_back(&Sound(sounds, "CrashSound", crash));
    for (auto& source : {manager.WinSound, manager.LoseSound}) audio.FxSoundSources.push_back(source);
    for (auto& source : manager.PlayerDeathSounds) audio.FxSoundSources.push_back(source);
    GamePopups popups = GamePopupsBuilder::Build(canvas.transform(), manager, settingsHolder);
    // Popups read right to left in Arabic; the HUD keeps its sides.
    canvas.AddComponent<Localisationw::Scripts::MirrorForLanguage>();
    audio._settings.Reset(settingsHolder.GetComponent<SettingsController>());
    hud.pauseButton->onClick.Subscribe(engine::WhileLive(manager, [](GameManager& m) { m.OnPause(); }));
    AddClicks(canvas, audio);

    // The device's back key: pause, resume, or leave a finished level for the garage.
    auto& back = engine::SceneObject::Create("BackKey").AddComponent<GameSceneMobileInput>();
    back._fail = manager.FailedHUD;
    back._completed = manager.VictoryHUD;
    back._pause = manager.PauseHUD;
    back._gamePlay = manager.GameplayGUI;
    back._settings = popups.settingsPanel;

    // Keys, pad buttons and tilt calibration, from the in-level settings.
    ControlsScreen controls = BuildControlsScreen(canvas.transform());
    controls.close->onClick.Subscribe(engine::WhileLive(*controls.panel, [](engine::SceneObject& w) { w.SetActive(false); }));
    if (engine::Transform* panel = popups.settingsPanel->transform().Find("Panel"))
        if (engine::Transform* open = panel->Find("KeysAndTilt"))
            open->gameObject().GetComponent<engine::Button>()->onClick.Subscribe(
                engine::WhileLive(*controls.panel, [](engine::SceneObject& w) { w.SetActive(true); }));
    controls.panel->SetActive(false);
    back._controls = controls.panel;

    auto& vehicles = engine::SceneObject::Create("VehicleManager").AddComponent<VehicleManager>();
    vehicles.mVehicles = VehicleTemplates::All();
    auto& stuckHolder = hud.stuckButton->AddComponent<PlayerStuckButton>();
    stuckHolder.SetStuckButton(hud.stuckButton->GetComponent<engine::Button>());
    vehicles.StuckButton.Reset(&stuckHolder);

    // Keyboard and gamepad: retry, unstick, and the pause when the pad is pulled out.
    auto& shortcuts = engine::SceneObject::Create("LevelShortcuts").AddComponent<LevelShortcuts>();
    shortcuts.StuckButton.Reset(hud.stuckButton->GetComponent<engine::Button>());
    // Every run is recorded: best times, the ghost, splits and replays come from it.
    engine::SceneObject::Create("RunRecorder").AddComponent<RunRecorder>();
    RecordsHud::Build(canvas.transform(), manager);
}

}  // namespace game
