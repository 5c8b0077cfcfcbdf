#include "game/cheats/CheatsIncrementCrushCount.h"

#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/TempLevelDataManager.h"

namespace game::cheats {

void CheatsIncrementCrushCount::Increment() {
    if (ManagersContainer* container = ManagersContainer::Instance())
        container->TempLevelDataManager().IncrementCrashCount(Amount);
}

}  // namespace game::cheats
