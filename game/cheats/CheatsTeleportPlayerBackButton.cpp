#include "game/cheats/CheatsTeleportPlayerBackButton.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/cheats/CheatUse.h"
#include "game/level/VehicleManager.h"

namespace game::cheats {

void CheatsTeleportPlayerBackButton::OnStart() {
    if (engine::Button* button = _teleportBackButton.Get())
        button->onClick.Subscribe(this, &CheatsTeleportPlayerBackButton::Teleport);
}

void CheatsTeleportPlayerBackButton::Teleport() {
    VehicleManager* spawner = engine::FindFirstObjectOfType<VehicleManager>();
    engine::SceneObject* player = spawner ? spawner->PlayerInstance() : nullptr;
    if (!player) return;
    MarkCheatUsed();
    engine::Transform& root = player->transform();
    root.SetPosition(root.position() + Offset);
}

}  // namespace game::cheats
