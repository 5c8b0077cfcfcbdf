#pragma once
// The free-move window of a level: while it exists the player's rigid bodies are frozen and
// kinematic, and the whole player flies and turns as one piece under the held arrow and rotate
// buttons; closing it hands the bodies back to the physics at rest. It also sets the extra
// camera distance of the cheat panel.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace game {
class PlayerMarker;
}

namespace game::cheats {

class CheatsInputButton;

class CheatsMover : public engine::Component {
public:
    static constexpr float TurnSpeed = 200.0f;  // degrees per second
    static constexpr float MoveSpeed = 20.0f;   // units per second
    static constexpr int PivotIndex = 5;        // the sixth node of the marker's list

    engine::Ref<CheatsInputButton> _leftRotate;
    engine::Ref<CheatsInputButton> _rightRotate;
    engine::Ref<CheatsInputButton> _upMove;
    engine::Ref<CheatsInputButton> _downMove;
    engine::Ref<CheatsInputButton> _leftMove;
    engine::Ref<CheatsInputButton> _rightMove;
    engine::Ref<engine::Button> _closeMoverButton;
    engine::Ref<engine::Text> _cameraDistanceText;
    engine::Ref<engine::Slider> _cameraDistanceSlider;
    engine::Ref<PlayerMarker> _playerMarker;

    bool IsClosed() const { return _isClosed; }

    void EnableCheatMove();
    void DisableCheatMove();
    void CloseThis();
    void ChangeCameraDistance(float value);
    void UpdateCameraRangeText();
    float RotateAxis() const;
    glm::vec3 MoveAxis() const;

    void OnStart() override;
    // A mover that goes without being closed (its scene unloading) still lets the player go.
    void OnDestroy() override;

private:
    engine::Routine SearchPlayer();
    engine::Routine MovePlayer();
    void GatherUnderMarker();
    static bool Held(const engine::Ref<CheatsInputButton>& button);

    bool _isClosed = false;
};

}  // namespace game::cheats
