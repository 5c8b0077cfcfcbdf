#pragma once
// Builds the in-level HUD: score, time and crash labels, the pause button, the flip and checkpoint
// banners with their fade-outs, the on-screen controls and the tilt panel, and the unstick button.
namespace engine {
class SceneObject;
class Transform;
class Text;
class Button;
}  // namespace engine

namespace game {

class GUIManager;

struct GameHud {
    engine::SceneObject* root = nullptr;  // GameplayGUI
    GUIManager* manager = nullptr;
    engine::Text* timerText = nullptr;
    engine::Button* pauseButton = nullptr;
    engine::SceneObject* stuckButton = nullptr;
};

class GameHudBuilder {
public:
    static GameHud Build(engine::Transform& canvas);
};

}  // namespace game
