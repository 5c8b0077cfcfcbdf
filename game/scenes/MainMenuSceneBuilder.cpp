#include "engine/core/SceneObject.h"
#include "game/infrastructure/ManagerRunner.h"
#include "game/infrastructure/ManagersContainerTemplate.h"
#include "game/scenes/BuildList.h"

namespace game {

void BuildMainMenuScene(engine::Scene&) {
    auto& bootstrap = engine::SceneObject::Create("ManagerRunner");
    bootstrap.AddComponent<ManagerRunner>(MakeManagersContainerTemplate());
    // The menus, the garage and the settings panels are built here as they arrive.
}

}  // namespace game
