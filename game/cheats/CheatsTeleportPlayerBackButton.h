#pragma once
// Cheat button: moves the spawned bike with its rider 4 units back along the track and 2 up.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game::cheats {

class CheatsTeleportPlayerBackButton : public engine::Component {
public:
    static constexpr glm::vec3 Offset{-4.0f, 2.0f, 0.0f};

    engine::Ref<engine::Button> _teleportBackButton;

    void Teleport();
    void OnStart() override;
};

}  // namespace game::cheats
