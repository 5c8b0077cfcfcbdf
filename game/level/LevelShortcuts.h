#pragma once
// The level's keys and pad buttons beyond riding: retry (R, pad Y) restarts the level at once
// from anywhere, the HUD or any popup, as the popups' restart does; unstick (U, pad X) presses
// the unstick button while it is usable; and a pad pulled out mid-ride pauses the level.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

class LevelShortcuts : public engine::Component {
public:
    engine::Ref<engine::Button> StuckButton;

    void OnFrame() override;

private:
    bool _restarting = false;
};

}  // namespace game
