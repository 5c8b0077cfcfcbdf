#pragma once
// Pauses a running level when the app is sent to the background.
#include <functional>

#include "engine/core/Component.h"

namespace game {

class TrayChecker : public engine::Component {
public:
    void OnAppPause(bool paused) override;

    // Set by the level scene's game manager: if GameManager::Agent is live and neither
    // IsVicotory nor IsFail, call its OnPause(). Code wiring, not run state.
    static std::function<void()> PauseRunningLevel;
};

}  // namespace game
