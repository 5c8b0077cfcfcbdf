#include "game/scenes/BuildList.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/composition/ProcessState.h"
#include "game/persistence/GameConstants.h"

namespace {

TEST(BuildListTest, TheGameBuildsSplashThenMainMenuThenGame) {
    game::ResetProcessState();
    EXPECT_EQ(engine::SceneManager::sceneCountInBuild(), 3);
    EXPECT_EQ(engine::SceneManager::BuildIndexOf(game::SplashSceneKey), 0);
    EXPECT_EQ(engine::SceneManager::BuildIndexOf(game::GameConstants::MainMenuSceneKey), 1);
    EXPECT_EQ(engine::SceneManager::BuildIndexOf(game::GameConstants::GameSceneKey), 2);
}

TEST(BuildListTest, TheSplashUsesNoServiceAndTheOtherScenesBootstrapTheContainer) {
    game::ResetProcessState();
    engine::SceneManager::LoadScene(0);
    engine::Runtime::Get().FlushDeferred();
    EXPECT_EQ(game::ManagersContainer::Instance(), nullptr);
    for (const char* scene : {game::GameConstants::GameSceneKey, game::GameConstants::MainMenuSceneKey}) {
        engine::SceneManager::LoadScene(scene);
        engine::Runtime::Get().FlushDeferred();
        EXPECT_NE(game::ManagersContainer::Instance(), nullptr) << scene;
        EXPECT_EQ(engine::Runtime::Get().FindAll<game::ManagersContainer>(true).size(), 1u) << scene;
    }
    game::ResetProcessState();
}

}  // namespace
