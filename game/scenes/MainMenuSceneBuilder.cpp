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
#include "game/menu/screens/MenuScreens.h"
#include "game/menu/showcase/GarageShowcase.h"
#include "game/scenes/BuildList.h"

namespace game {

namespace {

void Switch(engine::Button& button, engine::SceneObject& hide, engine::SceneObject& show) {
    button.onClick.Subscribe([&hide, &show] {
        hide.SetActive(false);
        show.SetActive(true);
    });
}

void ShowOnClick(engine::Button& button, engine::SceneObject& window, bool shown) {
    button.onClick.Subscribe([&window, shown] { window.SetActive(shown); });
}

// Every button of the menus clicks.
void AddClicks(engine::SceneObject& canvas) {
    auto& click = MenuSounds::Click(canvas);
    for (auto* button : canvas.GetComponentsInChildren<engine::Button>(true))
        button->onClick.Subscribe([&click] { click.Play(); });
}

}  // namespace

void BuildMainMenuScene(engine::Scene&) {
    auto& bootstrap = engine::SceneObject::Create("ManagerRunner");
    bootstrap.AddComponent<ManagerRunner>(MakeManagersContainerTemplate());

    GarageShowcase::BuildBackdrop();
    auto& stage = engine::SceneObject::Create("GarageStage");

    auto& canvas = look::Canvas("MenuCanvas");
    auto& root = canvas.transform();
    MainMenuScreen menu = BuildMainMenuScreen(root);
    LevelSelectScreen levels = BuildLevelSelectScreen(root);
    GarageScreen garage = BuildGarageScreen(root, stage.transform());
    engine::Text& coins = BuildCoinBadge(root);
    ExitDialog exit = BuildExitDialog(root);
    RateDialog rate = BuildRateDialog(root);
    menu.shareAction->CopiedNotice = &BuildShareNotice(root);

    menu.menu->MainMenuGUI = menu.panel;
    menu.menu->LevelsGUI = levels.panel;
    levels.controller->GarageGUI = garage.panel;
    canvas.AddComponent<DisplayCurrency>().mCoinsText = {&coins};

    Switch(*menu.play, *menu.panel, *levels.panel);
    Switch(*levels.back, *levels.panel, *menu.panel);
    Switch(*garage.back, *garage.panel, *levels.panel);
    ShowOnClick(*menu.exit, *exit.window, true);
    ShowOnClick(*menu.rate, *rate.window, true);
    ShowOnClick(*exit.no, *exit.window, false);
    ShowOnClick(*rate.later, *rate.window, false);
    exit.yes->onClick.Subscribe(menu.menu, &MainMenu::OnExit);
    AddClicks(canvas);

    auto& back = engine::SceneObject::Create("BackKey").AddComponent<MainSceneMobileInput>();
    back._mainMenu = menu.panel;
    back._garage = garage.panel;
    back._exit = exit.window;
    back._missions = levels.panel;

    // The scene opens on the main menu; the main menu itself may switch to the level list.
    levels.panel->SetActive(false);
    garage.panel->SetActive(false);
    exit.window->SetActive(false);
    rate.window->SetActive(false);
    stage.SetActive(false);
}

}  // namespace game
