/*
 * Hides the button at start and lets a coroutine show it once the delay has run out.
 */
#include "game/menu/DelayedButton.h"

namespace game {

void DelayedButton::OnStart() {
    if (Button) Button->SetActive(false);
    StartRoutine(ShowAfterDelay());
}

engine::Routine DelayedButton::ShowAfterDelay() {
    co_await engine::WaitSeconds{delay};
    if (Button) Button->SetActive(true);
}

}  // namespace game
