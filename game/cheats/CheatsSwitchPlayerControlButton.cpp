#include "game/cheats/CheatsSwitchPlayerControlButton.h"

#include "engine/ui/Button.h"
#include "game/cheats/Cheats.h"
#include "game/cheats/CheatsFactory.h"
#include "game/cheats/CheatsMover.h"

namespace game::cheats {

void CheatsSwitchPlayerControlButton::OnStart() {
    if (engine::Button* button = _switchMoveButton.Get())
        button->onClick.Subscribe(this, &CheatsSwitchPlayerControlButton::CreateSwitch);
}

// A second press while a mover is open does nothing.
void CheatsSwitchPlayerControlButton::CreateSwitch() {
    if (CheatsMover* mover = _mover.Get(); mover && !mover->IsClosed()) return;
    Cheats* cheats = Cheats::Instance();
    if (!cheats) return;
    _mover.Reset(cheats->CheatsFactory()->CreateCheatsMover());
}

}  // namespace game::cheats
