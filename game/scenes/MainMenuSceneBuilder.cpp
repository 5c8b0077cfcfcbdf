#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/infrastructure/ManagerRunner.h"
#include "game/infrastructure/ManagersContainerTemplate.h"
#include "game/menu/DisplayCurrency.h"
#include "game/menu/LevelsHUDController.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MainSceneMobileInput.h"
#include "game/menu/NativeTextShare.h"
#include "game/menu/look/MenuLook.h"
#include "game/menu/look/MenuSounds.h"
#include "game/menu/screens/MenuFocus.h"
#include "game/menu/screens/MenuScreens.h"
#include "game/menu/showcase/GarageShowcase.h"
#include "game/scenes/BuildList.h"
#include "engine/ui/FocusScope.h"
#include "game/menu/ReplayListPanel.h"
#include "game/settings/AudioManager.h"
#include "game/settings/MainMenuSceneComponentContainer.h"
#include "game/settings/SettingsController.h"
#include "game/localisation/MirrorForLanguage.h"

namespace game {

namespace {

void Switch(engine::Button& button, engine::SceneObject& hide, engine::SceneObject& show) {
    button.onClick.Subscribe([hide = engine::Ref<engine::SceneObject>(&hide), show = engine::Ref<engine::SceneObject>(&show)] {
        if (hide) hide->SetActive(false);
        if (show) show->SetActive(true);
    });
}

void ShowOnClick(engine::Button& button, engine::SceneObject& window, bool shown) {
    button.onClick.Subscribe(engine::WhileLive(window, [shown](engine::SceneObject& w) { w.SetActive(shown); }));
}

// Every button of the menus clicks.
void AddClicks(engine::SceneObject& canvas) {
    auto& click = MenuSounds::Click(canvas);
    for (auto* button : canvas.GetComponentsInChildren<engine::Button>(true))
        button->onClick.Subscribe(engine::WhileLive(click, [](engine::AudioSource& c) { c.Play(); }));
}

}  // namespace

void BuildMainMenuScene(engine::Scene&) {
    auto& bootstrap = engine::SceneObject::Create("ManagerRunner");
    bootstrap.AddComponent<ManagerRunner>(MakeManagersContainerTemplate());

    // Settings and audio sit on objects that are active when the scene loads.
    auto& settingsHolder = engine::SceneObject::Create("SettingsController");
    auto& audio = engine::SceneObject::Create("AudioManager").AddComponent<AudioManager>();

    GarageShowcase::BuildBackdrop();
    auto& stage = engine::SceneObject::Create("GarageStage");

    auto& canvas = look::Canvas("MenuCanvas");
    auto& root = canvas.transform();
    MainMenuScreen menu = BuildMainMenuScreen(root);
    LevelSelectScreen levels = BuildLevelSelectScreen(root);
    GarageScreen garage = BuildGarageScreen(root, stage.transform());
    engine::Text& coins = BuildCoinBadge(root);
    SettingsScreen settings = BuildSettingsScreen(root, settingsHolder);
    ExitDialog exit = BuildExitDialog(root);
    RateDialog rate = BuildRateDialog(root);
    ControlsScreen controls = BuildControlsScreen(root);
    ReplaysScreen replays = BuildReplaysScreen(root);
    ReplayDeleteDialog deleteReplay = BuildReplayDeleteDialog(root);
    menu.shareAction->CopiedNotice = &BuildShareNotice(root);

    menu.menu->MainMenuGUI = menu.panel;
    menu.menu->LevelsGUI = levels.panel;
    levels.controller->GarageGUI = garage.panel;
    canvas.AddComponent<DisplayCurrency>().mCoinsText = {&coins};

    Switch(*menu.play, *menu.panel, *levels.panel);
    Switch(*levels.back, *levels.panel, *menu.panel);
    Switch(*garage.back, *garage.panel, *levels.panel);
    Switch(*menu.replays, *menu.panel, *replays.panel);
    Switch(*replays.back, *replays.panel, *menu.panel);
    ShowOnClick(*menu.settings, *settings.panel, true);
    ShowOnClick(*settings.close, *settings.panel, false);
    ShowOnClick(*settings.controls, *controls.panel, true);
    ShowOnClick(*controls.close, *controls.panel, false);
    ShowOnClick(*menu.exit, *exit.window, true);
    ShowOnClick(*menu.rate, *rate.window, true);
    ShowOnClick(*exit.no, *exit.window, false);
    ShowOnClick(*rate.later, *rate.window, false);
    exit.yes->onClick.Subscribe(menu.menu, &MainMenu::OnExit);
    AddClicks(canvas);
    // Keyboard and gamepad: where each panel's focus starts.
    WireMenuFocus({menu, levels, garage, settings, exit, rate});
    auto& replaysFocus = replays.panel->AddComponent<engine::FocusScope>();
    replaysFocus.startFocus = {replays.list->rows.front().play, replays.list->rows.front().remove, replays.back};
    // Deleting asks first; keeping is the safe choice and holds the focus.
    replays.list->confirm = deleteReplay.window;
    replays.list->confirmCaption = deleteReplay.caption;
    deleteReplay.remove->onClick.Subscribe(engine::WhileLive(*replays.list, [](ReplayListPanel& l) { l.ConfirmDelete(); }));
    deleteReplay.keep->onClick.Subscribe(engine::WhileLive(*replays.list, [](ReplayListPanel& l) { l.KeepReplay(); }));
    deleteReplay.window->AddComponent<engine::FocusScope>().startFocus = {deleteReplay.keep};
    // Menus read right to left in Arabic.
    canvas.AddComponent<Localisationw::Scripts::MirrorForLanguage>();
    audio._settings = settings.controller;
    for (auto* source : canvas.GetComponentsInChildren<engine::AudioSource>(true)) audio.FxSoundSources.emplace_back(source);

    // How the level scene, coming back for the garage, finds the panels.
    auto& components = engine::SceneObject::Create("MainMenuSceneComponentContainer").AddComponent<MainMenuSceneComponentContainer>();
    components.GarageWindow = garage.panel;
    components.MainMenu = menu.panel;

    auto& back = engine::SceneObject::Create("BackKey").AddComponent<MainSceneMobileInput>();
    back._mainMenu = menu.panel;
    back._settings = settings.panel;
    back._garage = garage.panel;
    back._exit = exit.window;
    back._missions = levels.panel;
    back._replays = replays.panel;
    back._deleteReplay = deleteReplay.window;
    back._controls = controls.panel;
    back._rate = rate.window;

    // The scene opens on the main menu; the main menu itself may switch to the level list.
    levels.panel->SetActive(false);
    garage.panel->SetActive(false);
    settings.panel->SetActive(false);
    controls.panel->SetActive(false);
    replays.panel->SetActive(false);
    deleteReplay.window->SetActive(false);
    exit.window->SetActive(false);
    rate.window->SetActive(false);
    stage.SetActive(false);
}

}  // namespace game
