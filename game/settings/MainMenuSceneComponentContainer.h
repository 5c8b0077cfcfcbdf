#pragma once
// In the main menu scene: how code arriving from a level finds the garage and main menu panels.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class MainMenuSceneComponentContainer : public engine::Component {
public:
    engine::Ref<engine::SceneObject> GarageWindow;
    engine::Ref<engine::SceneObject> MainMenu;
};

}  // namespace game
