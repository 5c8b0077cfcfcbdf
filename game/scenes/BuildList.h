#pragma once
// The scenes of the build, in order: 0 the splash, 1 "MainMenu", 2 "Game".
#include <vector>

#include "engine/core/SceneManager.h"

namespace engine {
class Scene;
}

namespace game {

inline constexpr const char* SplashSceneKey = "Splash";

void BuildSplashScene(engine::Scene& scene);
void BuildMainMenuScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);

std::vector<engine::SceneManager::BuildEntry> GameBuildList();
// Hands the build list to the engine.
void RegisterBuildList();

}  // namespace game
