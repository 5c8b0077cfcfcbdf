#include "game/level/VehicleManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/persistence/GameData.h"
#include "game/riding/BodyTrigger.h"
#include "game/riding/Checkpoint.h"
#include "game/riding/PlayerStuck.h"
#include "game/riding/PlayerStuckButton.h"
#include "game/riding/CheckpointHolder.h"
#include "game/riding/SmoothFollow.h"

namespace game {

const engine::Template* VehicleManager::CurrentTemplate() const {
    if (CurrentVehicle < 0 || CurrentVehicle >= static_cast<int>(mVehicles.size())) return nullptr;
    return &mVehicles[CurrentVehicle];
}

void VehicleManager::OnStart() {
    if (ManagersContainer* container = ManagersContainer::Instance())
        _leveTempData = &container->TempLevelDataManager();
    CurrentVehicle = GameData::CurrentVehicle;
    _playerInstance.Reset(CreatePlayer());
    if (!_playerInstance) return;
    if (SmoothFollow* camera = SmoothFollow::Agent.Get()) camera->SetTarget(&_playerInstance->transform());

    LevelManager* level = LevelManager::Agent.Get();
    engine::SceneObject* root = level ? level->CurrentLevelRoot() : nullptr;
    auto* holder = root ? root->GetComponent<CheckpointHolder>() : nullptr;
    if (!holder) return;
    // Checkpoints respawn from the bike's template: a copy of the live bike would bring its
    // crash (loose rider, broken joints) along.
    for (auto& checkpoint : holder->mCheckpoints)
        if (checkpoint) checkpoint->motorcycleTemplate = *CurrentTemplate();
}

engine::SceneObject* VehicleManager::CreatePlayer() {
    LevelManager* level = LevelManager::Agent.Get();
    const engine::Template* bike = CurrentTemplate();
    if (!level) {
        engine::Log::Error("VehicleManager: the scene has no level manager; nothing spawned");
        return nullptr;
    }
    if (!bike || !bike->IsSet()) {
        engine::Log::Error("VehicleManager: no bike " + std::to_string(CurrentVehicle) + " among " +
                           std::to_string(mVehicles.size()) + " templates; nothing spawned");
        return nullptr;
    }
    if (level->LevelRefused()) return nullptr;  // the scene is on its way back to the level list
    const engine::Transform* start = level->StartPoint(level->CurrentLevel);
    if (!start) {
        engine::Log::Error("VehicleManager: level " + std::to_string(level->CurrentLevel) +
                           " has no start point; nothing spawned");
        return nullptr;
    }
    glm::vec3 position = start->position();
    if (_leveTempData && _leveTempData->HasCheckpointBeenSet()) position = _leveTempData->CurrentCheckpoint();
    engine::SceneObject& copy = bike->Instantiate(position, start->rotation());
    if (auto* stuck = copy.GetComponent<PlayerStuck>()) stuck->Construct(StuckButton.Get());
    _playerBodyTrigger.Reset(copy.GetComponentInChildren<BodyTrigger>(true));
    return &copy;
}

}  // namespace game
