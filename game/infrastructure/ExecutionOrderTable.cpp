#include "game/infrastructure/ExecutionOrderTable.h"

#include <typeindex>
#include <utility>

#include "engine/core/ExecutionOrder.h"
#include "game/infrastructure/ManagerRunner.h"
#include "game/level/LevelManager.h"
#include "game/riding/Checkpoint.h"
#include "game/riding/VehicleManager.h"

namespace game {

namespace ExecutionPriority {
// The bootstrap before everything: components that reach the container while they are being
// enabled must find it.
inline constexpr int Bootstrap = -10000;
// Scene managers that others read when they start (the level manager before the vehicle manager).
inline constexpr int LevelSetUp = -1000;
inline constexpr int VehicleSetUp = -900;
// Checkpoints take the bike template the vehicle manager hands them when they start.
inline constexpr int CheckpointSetUp = -800;
}  // namespace ExecutionPriority

void FillExecutionOrder() {
    const std::pair<std::type_index, int> table[] = {
        {typeid(ManagerRunner), ExecutionPriority::Bootstrap},
        {typeid(LevelManager), ExecutionPriority::LevelSetUp},
        {typeid(VehicleManager), ExecutionPriority::VehicleSetUp},
        {typeid(Checkpoint), ExecutionPriority::CheckpointSetUp},
    };
    for (const auto& [type, priority] : table) engine::ExecutionOrder::Set(type, priority);
}

}  // namespace game
