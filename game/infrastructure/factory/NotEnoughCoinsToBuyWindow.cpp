/*
 * Takes one message window through fade in, hold and fade out, with routines that move the opacity
 * once per frame.
 */
#include "game/infrastructure/factory/NotEnoughCoinsToBuyWindow.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace game {

void NotEnoughCoinsToBuyWindow::OnStart() {
    SetOpacity(0.0f);
    StartRoutine(ShowRoutine());
}

void NotEnoughCoinsToBuyWindow::Hide() {
    // Otherwise the show routine would keep raising the opacity against the fade out.
    StopAllRoutines();
    StartRoutine(FadeOutRoutine());
}

engine::Routine NotEnoughCoinsToBuyWindow::ShowRoutine() {
    // At speed 1 this takes about one second, and the last step may pass 1.
    while (Opacity() < 1.0f) {
        SetOpacity(Opacity() + _speedShow * engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{HoldSeconds};
    Hide();
}

engine::Routine NotEnoughCoinsToBuyWindow::FadeOutRoutine() {
    while (Opacity() > 0.0f) {
        SetOpacity(Opacity() - _speedShow * engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
    // Lets holders of a reference see that the window is finished.
    _isDestroyed = true;
    engine::Destroy(gameObject());
}

float NotEnoughCoinsToBuyWindow::Opacity() const { return _opacity; }

void NotEnoughCoinsToBuyWindow::SetOpacity(float value) {
    _opacity = value;
    if (_opacityGroup) _opacityGroup->alpha = value;
}

}  // namespace game
