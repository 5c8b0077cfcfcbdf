#include "game/infrastructure/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/infrastructure/GameStaticDataContainer.h"
#include "game/infrastructure/IPersistOnLoad.h"
#include "game/infrastructure/IRoutineRunner.h"
#include "game/infrastructure/LoadingScreen.h"
#include "game/infrastructure/StaticDataManager.h"
#include "game/persistence/GameConstants.h"

namespace game {

namespace {

// Runs on the persistent container, so it outlives the scene that asked for the load.
engine::Routine LoadInBackground(std::string sceneKey, std::function<void()> completion) {
    auto operation = engine::SceneManager::LoadSceneAsync(sceneKey);
    operation->allowSceneActivation = true;
    do {
        co_await engine::NextFrame{};
    } while (!operation->isDone);
    if (completion) completion();
}

}  // namespace

SceneLoader::SceneLoader(StaticDataManager& dataManager, IRoutineRunner& routineRunner, IPersistOnLoad& destroyOnLoad)
    : _dataManager(dataManager), _routineRunner(routineRunner), _destroyOnLoad(destroyOnLoad) {}

void SceneLoader::Load(const std::string& sceneKey) {
    if (!IsInBuild(sceneKey)) return;
    CreateScreen(sceneKey);
    ResumeTime();
    engine::SceneManager::LoadScene(sceneKey);
}

void SceneLoader::LoadAsync(const std::string& sceneKey, std::function<void()> onLoaded) {
    if (!IsInBuild(sceneKey)) return;
    // A second screen would replace our only reference to the first, persistent one, which
    // would then cover the game for good.
    if (_asyncInFlight) {
        engine::Log::Error("Scene loader: \"" + sceneKey +
                           "\" asked for while another scene is still loading; ignored");
        return;
    }
    auto completion = [this, onLoaded = std::move(onLoaded)] {
        _asyncInFlight = false;
        CloseScreen();
        if (onLoaded) onLoaded();
    };
    CreateScreen(sceneKey);
    if (auto* screen = _loadingScreenInstance.Get()) _destroyOnLoad.AddPersistOnLoad(*screen);
    ResumeTime();
    _asyncInFlight = true;
    _routineRunner.StartRoutine(LoadInBackground(sceneKey, std::move(completion)));
}

// Scene names come from constants and the active scene; one that is not in the build would
// leave a loading screen up for good, so it is refused.
bool SceneLoader::IsInBuild(const std::string& sceneKey) const {
    if (engine::SceneManager::BuildIndexOf(sceneKey) >= 0) return true;
    engine::Log::Error("Scene loader: no scene named \"" + sceneKey + "\" in the build");
    return false;
}

void SceneLoader::CreateScreen(const std::string& sceneKey) {
    _loadingScreenInstance.Reset();
    const GameStaticDataContainer* data = _dataManager.DataContainer();
    if (!data || !data->LoadingScreenTemplate().IsSet()) {
        engine::Log::Error("Scene loader: the loading screen's template is missing; loading without it");
        return;
    }
    engine::SceneObject& root = data->LoadingScreenTemplate().Instantiate();
    auto* screen = root.GetComponent<LoadingScreen>();
    if (!screen) engine::Log::Error("Scene loader: the loading screen's template has no LoadingScreen");
    // The level to be ridden is chosen before its scene is asked for.
    else screen->ShowLevelTitle(sceneKey == GameConstants::GameSceneKey);
    _loadingScreenInstance.Reset(screen);
}

void SceneLoader::CloseScreen() {
    if (auto* screen = _loadingScreenInstance.Get()) screen->Close();
    _loadingScreenInstance.Reset();
}

void SceneLoader::ResumeTime() {
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace game
