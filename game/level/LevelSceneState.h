#pragma once
namespace game {

// Forgets every scene-wide manager of the level scene (the Agents and the registered settings
// controller) and the riding components' class-wide flags: a fresh launch's state.
void ResetLevelSceneState();

}  // namespace game
