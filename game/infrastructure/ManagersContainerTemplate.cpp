/*
 * Describes a root object with a bare ManagersContainer. Instantiating it creates no services:
 * ManagerRunner has to call Construct on the copy.
 */
#include "game/infrastructure/ManagersContainerTemplate.h"

#include "engine/core/SceneObject.h"
#include "game/infrastructure/ManagersContainer.h"

namespace game {

engine::Template MakeManagersContainerTemplate() {
    return engine::Template("ManagersContainer", [](engine::Transform* parent) -> engine::SceneObject& {
        auto& root = engine::SceneObject::Create("ManagersContainer", parent);
        root.AddComponent<ManagersContainer>();
        return root;
    });
}

}  // namespace game
