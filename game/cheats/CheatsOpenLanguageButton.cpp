#include "game/cheats/CheatsOpenLanguageButton.h"

#include "game/cheats/Cheats.h"
#include "game/cheats/CheatsFactory.h"

namespace game::cheats {

void CheatsOpenLanguageButton::Open() {
    if (Cheats* cheats = Cheats::Instance()) cheats->CheatsFactory()->CreateChangeLanguageWindow();
}

}  // namespace game::cheats
