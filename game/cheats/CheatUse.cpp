#include "game/cheats/CheatUse.h"

#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/TempLevelDataManager.h"

namespace game::cheats {

void MarkCheatUsed() {
    if (ManagersContainer* container = ManagersContainer::Instance()) container->TempLevelDataManager().MarkCheatUsed();
}

}  // namespace game::cheats
