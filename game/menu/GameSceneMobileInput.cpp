#include "game/menu/GameSceneMobileInput.h"

#include "engine/core/Runtime.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/SceneLoader.h"
#include "game/level/GameManager.h"
#include "game/settings/MainMenuSceneComponentContainer.h"
#include "game/persistence/GameConstants.h"
#include "game/persistence/GameData.h"
#include "game/records/ReplayTheatre.h"

namespace game {

void GameSceneMobileInput::OnClickBack() {
    GameManager* manager = GameManager::Agent.Get();
    ReplayTheatre* theatre = ReplayTheatre::Agent.Get();
    if (theatre && theatre->watching()) {
        // Back from a replay goes where its Close button goes: the popup it was opened from, or
        // the main menu for a saved replay.
        theatre->Close();
    } else if (IsEnable({_controls})) {
        Disable({_controls});
    } else if (IsEnable({_settings})) {
        Disable({_settings});
    } else if (manager && manager->IsVicotory()) {
        OpenGarageAndNextLevel();
    } else if (manager && manager->IsFail()) {
        OpenGarage();
    } else if (IsEnable({_fail, _completed})) {
        OpenGarage();
    } else if (IsEnable({_pause})) {
        if (manager) manager->OnResume();
    } else if (IsEnable({_gamePlay})) {
        if (manager) manager->OnPause();
    }
}

void GameSceneMobileInput::OpenGarage() {
    if (auto* container = ManagersContainer::Instance())
        container->SceneLoader().LoadAsync(GameConstants::MainMenuSceneKey, &OpenGarageProcess);
}

void GameSceneMobileInput::OpenGarageAndNextLevel() {
    if (auto* container = ManagersContainer::Instance())
        container->SceneLoader().LoadAsync(GameConstants::MainMenuSceneKey, [] {
            // Levels count from 0: with a MaxLevelCount of 10, level 8 moves on to 9, and level 9
            // stays where it is.
            const int lastLevel = GameConstants::MaxLevelCount - 1;
            if (GameData::CurrentLevel + 1 <= lastLevel) GameData::CurrentLevel = GameData::CurrentLevel + 1;
            OpenGarageProcess();
        });
}

void GameSceneMobileInput::OpenGarageProcess() {
    // Searched for at call time because the container belongs to the newly loaded menu scene.
    auto* components = engine::FindFirstObjectOfType<MainMenuSceneComponentContainer>();
    if (!components) return;
    if (components->MainMenu) components->MainMenu->SetActive(false);
    if (components->GarageWindow) components->GarageWindow->SetActive(true);
}

}  // namespace game
