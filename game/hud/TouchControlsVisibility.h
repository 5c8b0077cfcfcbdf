#pragma once
// Shows the on-screen pedals and lean buttons to a player on a touch screen (or the mouse) and
// keeps the HUD clean for one on the keyboard or a gamepad, following the last input used. The
// unstick button then shows only while it is usable, named by its key or pad button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class GUIManager;

class TouchControlsVisibility : public engine::Component {
public:
    // The groups over both control panels (buttons and tilt; the control mode picks the panel).
    std::vector<engine::Ref<engine::CanvasGroup>> TouchPanels;
    engine::Ref<GUIManager> Hud;
    engine::Ref<engine::Button> StuckButton;
    engine::Ref<engine::CanvasGroup> StuckGroup;
    engine::Ref<engine::SceneObject> StuckKeyHint;
    engine::Ref<engine::Text> StuckKeyText;

    // True while the player plays by touch (or mouse), or has not touched anything yet.
    static bool TouchPlayer();

    void OnStart() override;
    void OnLateFrame() override;

private:
    void Apply(bool touch);
    int _shown = -1;   // -1: not yet applied
};

}  // namespace game
