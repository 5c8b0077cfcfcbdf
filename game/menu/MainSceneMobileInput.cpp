#include "game/menu/MainSceneMobileInput.h"

namespace game {

void MainSceneMobileInput::OnClickBack() {
    // The Controls screen sits over the settings, which can sit over any other window.
    if (IsEnable({_controls})) {
        Disable({_controls});
    } else if (IsEnable({_settings})) {
        Disable({_settings});
    } else if (IsEnable({_rate})) {
        Disable({_rate});
    } else if (IsEnable({_garage, _missions})) {
        Disable({_garage, _missions});
        Enable({_mainMenu});
    } else if (IsEnable({_deleteReplay})) {
        Disable({_deleteReplay});
    } else if (IsEnable({_replays})) {
        Disable({_replays});
        Enable({_mainMenu});
    } else if (IsEnable({_exit})) {
        Disable({_exit});
    } else if (IsEnable({_mainMenu})) {
        Enable({_exit});
    }
}

}  // namespace game
