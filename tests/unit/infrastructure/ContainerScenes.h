#pragma once
// Small scenes for the container's tests: "Splash" (empty), "MainMenu" and "Game", each of the
// last two with a bootstrap, plus whatever extra a test asks each scene to build.
#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/infrastructure/ManagerRunner.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/ManagersContainerTemplate.h"
#include "game/composition/ProcessState.h"
#include "game/infrastructure/SceneLoader.h"
#include "game/infrastructure/TempLevelDataManager.h"

namespace testing_support {

class ContainerScenes {
public:
    std::function<void()> extraMainMenu;
    std::function<void()> extraGame;
    // Runs before the bootstrap object is created, so its objects come first in the scene.
    std::function<void()> beforeBootstrap;

    void Install() {
        engine::SceneManager::SetBuildList({
            {"Splash", [](engine::Scene&) { engine::SceneObject::Create("SplashRoot"); }},
            {"MainMenu", [this](engine::Scene&) { Build(extraMainMenu); }},
            {"Game", [this](engine::Scene&) { Build(extraGame); }},
        });
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    }
    static game::ManagersContainer& Container() { return *game::ManagersContainer::Instance(); }
    static game::SceneLoader& Loader() { return Container().SceneLoader(); }
    static game::TempLevelDataManager& Record() { return Container().TempLevelDataManager(); }
    static const std::string& ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    static size_t ContainerCount() { return engine::Runtime::Get().FindAll<game::ManagersContainer>(true).size(); }

private:
    void Build(const std::function<void()>& extra) {
        if (beforeBootstrap) beforeBootstrap();
        auto& bootstrap = engine::SceneObject::Create("ManagerRunner");
        bootstrap.AddComponent<game::ManagerRunner>(game::MakeManagersContainerTemplate());
        if (extra) extra();
    }
};

}  // namespace testing_support
