#pragma once
// The main menu panel: counts each entry into the menu scene, pays the first-launch gift once
// per installation, and opens the level list directly when the level scene asked for it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class MainMenu : public engine::Component {
public:
    static inline engine::Ref<MainMenu> Agent;

    // Set in the scene.
    engine::Ref<engine::SceneObject> MainMenuGUI;
    engine::Ref<engine::SceneObject> LevelsGUI;

    static constexpr int WelcomeBonusCoins = 500;

    void OnCreate() override { Agent = this; }
    void OnStart() override;

    void OnWelcomeBonus();
    void OnExit();
};

}  // namespace game
