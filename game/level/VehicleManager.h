#pragma once
// Spawns the chosen bike at the level's start point, or at the recorded checkpoint, hands it the
// camera, the checkpoints and the stuck button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class BodyTrigger;
class PlayerStuckButton;
class TempLevelDataManager;

class VehicleManager : public engine::Component {
public:
    engine::Ref<PlayerStuckButton> StuckButton;
    std::vector<engine::Template> mVehicles;
    int CurrentVehicle = 0;

    engine::SceneObject* PlayerInstance() const { return _playerInstance.Get(); }
    BodyTrigger* PlayerBodyTrigger() const { return _playerBodyTrigger.Get(); }
    // The template of the bike spawned in this scene (what checkpoints respawn).
    const engine::Template* CurrentTemplate() const;

    void OnStart() override;

private:
    engine::SceneObject* CreatePlayer();

    TempLevelDataManager* _leveTempData = nullptr;
    engine::Ref<engine::SceneObject> _playerInstance;
    engine::Ref<BodyTrigger> _playerBodyTrigger;
};

}  // namespace game
