#pragma once
// Scrolls the level list to the player's progress each time the list opens.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class MainMenuMissionScrollView : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::ScrollRect> _scrollView;

    void OnEnable() override { StartRoutine(ScrollToProgress()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    engine::Routine ScrollToProgress();
};

}  // namespace game
