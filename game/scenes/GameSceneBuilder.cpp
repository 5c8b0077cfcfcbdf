#include "engine/core/SceneObject.h"
#include "game/infrastructure/ManagerRunner.h"
#include "game/infrastructure/ManagersContainerTemplate.h"
#include "game/infrastructure/TrayChecker.h"
#include "game/scenes/BuildList.h"

namespace game {

void BuildGameScene(engine::Scene&) {
    auto& bootstrap = engine::SceneObject::Create("ManagerRunner");
    bootstrap.AddComponent<ManagerRunner>(MakeManagersContainerTemplate());
    engine::SceneObject::Create("TrayChecker").AddComponent<TrayChecker>();
    // The level manager, the vehicle manager, the HUD and the levels are built here as they arrive.
}

}  // namespace game
