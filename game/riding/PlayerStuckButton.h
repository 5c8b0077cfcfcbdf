#pragma once
// The HUD's holder of the unstick button; the vehicle manager hands it to every bike it spawns.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

class PlayerStuckButton : public engine::Component {
public:
    engine::Button* StuckButton() const { return _stuckButton.Get(); }
    // Set by the scene when the HUD is built.
    void SetStuckButton(engine::Button* button);
    // Usable or not; a holder without a live button does nothing.
    void SetUsable(bool usable) const;

private:
    engine::Ref<engine::Button> _stuckButton;
};

}  // namespace game
