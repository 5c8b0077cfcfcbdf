#pragma once
// Keeps a button hidden for a moment after its window opens, so a tap meant for the window
// before it cannot hit it. The wait is game time: a paused game holds the button back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class DelayedButton : public engine::Component {
public:
    void OnStart() override;

    // Set in the scene.
    engine::Ref<engine::SceneObject> Button;
    float delay = 0.0f;

private:
    engine::Routine ShowAfterDelay();
};

}  // namespace game
