// The game's executable: opens the window and runs the build from its first scene, the splash.
#include "engine/core/SceneManager.h"
#include "engine/platform/AppLoop.h"
#include "game/infrastructure/ProcessState.h"

int main(int, char**) {
    game::StartGameProcess();
    engine::AppOptions options;
    options.onStarted = [] { engine::SceneManager::LoadScene(0); };
    return engine::AppLoop::Run(options);
}
