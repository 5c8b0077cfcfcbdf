#pragma once
// The main menu's cheat button: every click opens one more cheat window.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game::cheats {

class OpenCheatsWindowButton : public engine::Component {
public:
    engine::Ref<engine::Button> _openCheatsWindowButton;

    void OnStart() override;
};

}  // namespace game::cheats
