#include "game/cheats/CheatsCleanTryCount.h"

#include "game/cheats/CheatUse.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/level/TimerController.h"

namespace game::cheats {

void CheatsCleanTryCount::CleanTryCount() {
    if (ManagersContainer* container = ManagersContainer::Instance())
        container->TempLevelDataManager().CleanCrashCount();
    if (TimerController* timer = TimerController::Agent.Get()) {
        timer->ResetTimer();
        MarkCheatUsed();
    }
}

}  // namespace game::cheats
