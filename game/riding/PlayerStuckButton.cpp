/*
 * Holds one button, which a later set replaces, and passes the usable state to its interactable
 * flag.
 */
#include "game/riding/PlayerStuckButton.h"

#include "engine/ui/Button.h"

namespace game {

void PlayerStuckButton::SetStuckButton(engine::Button* button) { _stuckButton.Reset(button); }

void PlayerStuckButton::SetUsable(bool usable) const {
    if (engine::Button* button = _stuckButton.Get()) button->SetInteractable(usable);
}

}  // namespace game
