#pragma once
// Where the keyboard's and the gamepad's focus starts on the level's popups: the way forward
// (next level, try again, continue from the checkpoint, resume).
namespace engine {
class SceneObject;
}

namespace game {

class GameManager;

void WirePopupFocus(GameManager& manager, engine::SceneObject& settingsPanel);

}  // namespace game
