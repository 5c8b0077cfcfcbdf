#include "game/cheats/OpenCheatsWindowButton.h"

#include "engine/ui/Button.h"
#include "game/cheats/Cheats.h"
#include "game/cheats/CheatsFactory.h"

namespace game::cheats {

void OpenCheatsWindowButton::OnStart() {
    engine::Button* button = _openCheatsWindowButton.Get();
    if (!button) return;
    button->onClick.Subscribe([] {
        if (Cheats* cheats = Cheats::Instance()) cheats->CheatsFactory()->CreateCheatWindow();
    });
}

}  // namespace game::cheats
