#include "game/menu/MainSceneMobileInput.h"

namespace game {

void MainSceneMobileInput::OnClickBack() {
    // Settings can sit over any other window, so they close first.
    if (IsEnable({_settings})) {
        Disable({_settings});
    } else if (IsEnable({_garage, _missions})) {
        Disable({_garage, _missions});
        Enable({_mainMenu});
    } else if (IsEnable({_exit})) {
        Disable({_exit});
    } else if (IsEnable({_mainMenu})) {
        Enable({_exit});
    }
}

}  // namespace game
