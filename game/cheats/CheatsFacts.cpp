#include "game/cheats/CheatsFacts.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/cheats/CheatChangeLanguageWindow.h"
#include "game/cheats/Cheats.h"
#include "game/cheats/CheatsMover.h"
#include "game/cheats/CheatsWindow.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/localisation/GameLanguage.h"
#include "game/localisation/Localisation.h"

namespace game::cheats {

namespace {
bool UsedThisRun() {
    ManagersContainer* container = ManagersContainer::Instance();
    return container && container->TempLevelDataManager().CheatUsed();
}
}  // namespace

nlohmann::json CheatsFacts() {
    Cheats* cheats = Cheats::Instance();
    engine::Runtime& runtime = engine::Runtime::Get();
    return {
        {"mode", cheats && cheats->CheatMode()},
        {"windows", runtime.FindAll<CheatsWindow>().size()},
        {"languageWindows", runtime.FindAll<CheatChangeLanguageWindow>().size()},
        {"mover", runtime.FindFirst<CheatsMover>() != nullptr},
        {"cameraRange", cheats ? cheats->DistanceCamera() : 0.0f},
        {"usedThisRun", UsedThisRun()},
        {"language",
         std::string(Localisationw::Scripts::GameLanguageName(Localisationw::Scripts::Localisation::CurrentLanguage))},
    };
}

}  // namespace game::cheats
