#pragma once
// The level's free-move button: opens a mover window unless one is already open.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game::cheats {

class CheatsMover;

class CheatsSwitchPlayerControlButton : public engine::Component {
public:
    engine::Ref<engine::Button> _switchMoveButton;

    void CreateSwitch();
    CheatsMover* Mover() const { return _mover.Get(); }

    void OnStart() override;

private:
    engine::Ref<CheatsMover> _mover;
};

}  // namespace game::cheats
