#pragma once
// Builds the level's popups and wires their buttons to the game manager: victory, failure (with
// the respawn offer), pause, the in-level settings panel, the game-complete panel and the
// loading backdrop.
namespace engine {
class Transform;
class SceneObject;
}

namespace game {

class GameManager;

struct GamePopups {
    engine::SceneObject* settingsPanel = nullptr;
};

class GamePopupsBuilder {
public:
    // Fills the popup references of `manager`; `settingsHolder` is an always-active object that
    // receives the settings controller.
    static GamePopups Build(engine::Transform& canvas, GameManager& manager, engine::SceneObject& settingsHolder);
};

}  // namespace game
