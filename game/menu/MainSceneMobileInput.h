#pragma once
// Back key in the main menu scene: closes the topmost window, or asks whether to quit.
#include "game/menu/BaseMobileInput.h"

namespace game {

class MainSceneMobileInput : public BaseMobileInput {
public:
    void OnClickBack() override;

    // Set in the scene.
    WindowRef _mainMenu;
    WindowRef _settings;
    WindowRef _garage;
    WindowRef _exit;
    WindowRef _missions;
    // The Controls screen, opened over the settings: back closes it first.
    WindowRef _controls;
    // Best times and replays: the Replays screen goes back to the main menu.
    WindowRef _replays;
    // "Delete this replay?" over the Replays screen: back keeps the replay.
    WindowRef _deleteReplay;
    // The rating dialog over the main menu: back closes it, as its Later button does.
    WindowRef _rate;
};

}  // namespace game
