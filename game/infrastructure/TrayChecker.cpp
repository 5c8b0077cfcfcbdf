#include "game/infrastructure/TrayChecker.h"

namespace game {

std::function<void()> TrayChecker::PauseRunningLevel;

// Coming back to the foreground does not resume the level by itself.
void TrayChecker::OnAppPause(bool paused) {
    if (paused && PauseRunningLevel) PauseRunningLevel();
}

}  // namespace game
