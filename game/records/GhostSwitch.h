#pragma once
// The settings' ghost switch: a button that turns the ghost on or off and says which it is.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RTLText;
}

namespace game {

class GhostSwitch : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::RTLText> label;   // shaped and lettered like the other buttons' words

    void Toggle();
    void Refresh();
    void OnStart() override;
    void OnEnable() override { Refresh(); }
};

}  // namespace game
