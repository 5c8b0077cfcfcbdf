#include "game/infrastructure/LoadingScreenTemplate.h"

#include "engine/core/SceneObject.h"
#include "game/infrastructure/LoadingScreen.h"

namespace game {

engine::Template MakeLoadingScreenTemplate() {
    return engine::Template("LoadingScreen", [](engine::Transform* parent) -> engine::SceneObject& {
        auto& root = engine::SceneObject::Create("LoadingScreen", parent);
        root.AddComponent<LoadingScreen>();
        // The cover and its artwork come with the UI widgets.
        return root;
    });
}

}  // namespace game
