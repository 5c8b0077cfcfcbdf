#include "game/composition/ExecutionOrderTable.h"

#include <typeindex>
#include <utility>

#include "engine/core/ExecutionOrder.h"
#include "game/infrastructure/ManagerRunner.h"
#include "game/level/LevelManager.h"
#include "game/records/ReplayRider.h"
#include "game/records/RunRecorder.h"
#include "game/riding/Checkpoint.h"
#include "game/riding/LevelStepClock.h"
#include "game/level/VehicleManager.h"

namespace game {

namespace ExecutionPriority {
// The bootstrap before everything: components that reach the container while they are being
// enabled must find it.
inline constexpr int Bootstrap = -10000;
// The level's step clock counts first in every physics step.
inline constexpr int StepClock = -20000;
// Scene managers that others read when they start (the level manager before the vehicle manager).
inline constexpr int LevelSetUp = -1000;
inline constexpr int VehicleSetUp = -900;
// Checkpoints take the bike template the vehicle manager hands them when they start.
inline constexpr int CheckpointSetUp = -800;
// A replay being ridden again hands the bike its input before the bike's step; the run's
// recording reads what the step used after it.
inline constexpr int ReplayInput = -100;
inline constexpr int RunRecording = 100;
}  // namespace ExecutionPriority

void FillExecutionOrder() {
    const std::pair<std::type_index, int> table[] = {
        {typeid(LevelStepClock), ExecutionPriority::StepClock},
        {typeid(ManagerRunner), ExecutionPriority::Bootstrap},
        {typeid(LevelManager), ExecutionPriority::LevelSetUp},
        {typeid(VehicleManager), ExecutionPriority::VehicleSetUp},
        {typeid(Checkpoint), ExecutionPriority::CheckpointSetUp},
        {typeid(ReplayRider), ExecutionPriority::ReplayInput},
        {typeid(RunRecorder), ExecutionPriority::RunRecording},
    };
    for (const auto& [type, priority] : table) engine::ExecutionOrder::Set(type, priority);
}

}  // namespace game
