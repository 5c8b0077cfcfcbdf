// The game's executable: opens the window and runs the game. Until the menus are in the build
// it opens straight into the level scene on the first level.
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/AppLoop.h"
#include "game/infrastructure/ProcessState.h"
#include "game/persistence/GameConstants.h"
#include "game/persistence/GameData.h"

int main(int, char**) {
    game::StartGameProcess();
    engine::Input::Install(true);
    engine::AppOptions options;
    options.onStarted = [] {
        game::GameData::CurrentLevel = 0;
        game::GameData::CurrentVehicle = 0;
        engine::SceneManager::LoadScene(game::GameConstants::GameSceneKey);
    };
    return engine::AppLoop::Run(options);
}
