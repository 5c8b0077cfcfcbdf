#pragma once
// Back key in the level scene: pauses and resumes a running level, and leaves a finished one for
// the garage (after a win with the next level already chosen); while a replay plays it closes the
// replay.
#include "game/menu/BaseMobileInput.h"

namespace game {

class GameSceneMobileInput : public BaseMobileInput {
public:
    void OnClickBack() override;

    // Set in the scene.
    WindowRef _fail;
    WindowRef _completed;
    WindowRef _pause;
    WindowRef _gamePlay;
    // The in-level settings panel, opened from the pause screen. Back closes it first and leaves
    // the level paused; without this rule back would resume the ride under the open panel.
    WindowRef _settings;
    // The Controls screen, opened over the in-level settings: back closes it first.
    WindowRef _controls;

    // Both run after "MainMenu" has loaded, when this component is long gone: they touch only the
    // new scene and the game-wide state.
    static void OpenGarage();
    static void OpenGarageAndNextLevel();
    static void OpenGarageProcess();
};

}  // namespace game
