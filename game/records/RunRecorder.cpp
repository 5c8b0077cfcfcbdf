#include "game/records/RunRecorder.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/TimerController.h"
#include "game/persistence/GameData.h"
#include "game/records/RunRecords.h"
#include "game/riding/BodyTrigger.h"
#include "game/riding/Checkpoint.h"
#include "game/riding/CheckpointHolder.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/PlayerStuck.h"
#include "game/riding/vehicles/VehicleParts.h"

namespace game {

engine::Ref<RunRecorder> RunRecorder::Agent;

namespace {

// Whether a cheat changed the level attempt in progress.
bool CheatUsed() {
    ManagersContainer* container = ManagersContainer::Instance();
    return container && container->TempLevelDataManager().CheatUsed();
}

}  // namespace

void RunRecorder::OnCreate() { Agent.Reset(this); }

void RunRecorder::OnStart() {
    _run.level = GameData::CurrentLevel;
    _run.vehicle = GameData::CurrentVehicle;
    _wrapsSeen = PlayerStuck::wrapsDone;
    // A level resumed at a checkpoint goes on from the time that was left there.
    ManagersContainer* container = ManagersContainer::Instance();
    LevelManager* levels = LevelManager::Agent.Get();
    if (container && levels && container->TempLevelDataManager().HasCheckpointBeenSet() &&
        _run.level >= 0 && _run.level < static_cast<int>(levels->mLevelTimer.size())) {
        float gone = levels->mLevelTimer[_run.level] - container->TempLevelDataManager().CurrentCheckpointTimer();
        _run.startSteps = static_cast<uint32_t>(std::max(0.0f, std::round(gone / engine::Time::fixedDeltaTime)));
    }
}

void RunRecorder::OnDestroy() {
    CompleteNow();
    if (Agent.Get() == this) Agent.Reset();
}

// Leaving the level before the tail is recorded still keeps the run (and a finish in the last
// step still counts).
void RunRecorder::CompleteNow() {
    if (_complete || _recordedSteps == 0) return;
    NoteEvents();
    Complete(_ended.value_or(ReplayOutcome::Unfinished));
}

uint32_t RunRecorder::LevelSteps() const {
    if (_run.timeSteps) return _run.timeSteps;
    return _run.startSteps + _recordedSteps;
}

int RunRecorder::CheckpointIndex(const Checkpoint& checkpoint) const {
    LevelManager* levels = LevelManager::Agent.Get();
    if (!levels || _run.level < 0 || _run.level >= static_cast<int>(levels->mLevels.size())) return -1;
    auto* root = levels->mLevels[_run.level].Get();
    auto* holder = root ? root->GetComponent<CheckpointHolder>() : nullptr;
    if (!holder) return -1;
    for (size_t i = 0; i < holder->mCheckpoints.size(); ++i)
        if (holder->mCheckpoints[i].Get() == &checkpoint) return static_cast<int>(i);
    return -1;
}

// What the last step did: a checkpoint taken, the finish reached, a crash or the time run out.
void RunRecorder::NoteEvents() {
    if (Checkpoint* taken = Checkpoint::lastPoint.Get(); taken && taken != _lastCheckpoint.Get() && !_ended) {
        _lastCheckpoint.Reset(taken);
        int index = CheckpointIndex(*taken);
        if (index >= 0) {
            _run.splits.emplace_back(index, LevelSteps());
            if (OnSplit) OnSplit(index, LevelSteps());
        }
    }
    if (_ended) return;
    GameManager* manager = GameManager::Agent.Get();
    TimerController* timer = TimerController::Agent.Get();
    // As the scene goes the manager may be gone before the recorder: the finish flag still tells.
    bool finished = manager ? manager->IsVicotory() : BodyTrigger::finish && !Motorcycle_Controller::crash;
    if (finished) {
        _run.timeSteps = LevelSteps();
        _ended = ReplayOutcome::Finished;
        _run.cheated = _run.cheated || CheatUsed();
        // A run a cheat changed keeps its time in the replay, never as a best.
        if (!_run.cheated) RunRecords::NoteFinish(_run.level, _run.timeSteps);
        if (OnSplit) OnSplit(-1, _run.timeSteps);
    } else if (Motorcycle_Controller::crash) {
        _ended = ReplayOutcome::Crashed;
    } else if (timer && !timer->canRunTimer && timer->MTimer() <= 0.0f) {
        _ended = ReplayOutcome::TimedOut;
    }
}

void RunRecorder::OnPhysicsStep() {
    if (_complete) return;
    Motorcycle_Controller* bike = Motorcycle_Controller::Riding();
    if (!bike) return;
    if (_recordedSteps > 0) NoteEvents();
    if (_ended && ++_stepsAfterEnd > kTailSteps) {
        Complete(*_ended);
        return;
    }
    Record(*bike);
}

void RunRecorder::Record(const Motorcycle_Controller& bike) {
    auto* rig = bike.GetComponent<VehicleRig>();
    if (!rig) return;
    // The parts gain and lose bodies only as components come and go (the rider let go, a part
    // destroyed): the list is looked up again only then, or for another bike.
    const std::uint64_t components = engine::SceneObject::ComponentChangeStamp();
    if (rig != _bodiesOf || components != _bodiesStamp) {
        rig->parts.AllBodies(_bodies);
        _bodiesOf = rig;
        _bodiesStamp = components;
    }
    const std::vector<engine::Ref<engine::Rigidbody>>& bodies = _bodies;
    if (_run.bodyCount == 0) _run.bodyCount = static_cast<int>(bodies.size());
    if (static_cast<int>(bodies.size()) != _run.bodyCount) return;
    ReplayStep step;
    step.input = bike.StepInput();
    step.unstick = PlayerStuck::wrapsDone != _wrapsSeen;
    _wrapsSeen = PlayerStuck::wrapsDone;
    if (_blocks.empty() || _blocks.back().steps.size() >= kBlockSteps) {
        Block& fresh = _blocks.emplace_back();
        fresh.steps.reserve(kBlockSteps);
        fresh.poses.reserve(kBlockSteps * bodies.size());
    }
    Block& block = _blocks.back();
    block.steps.push_back(step);
    for (auto& body : bodies) {
        BodyPose pose;
        if (body) pose = {body->position(), body->rotation()};
        block.poses.push_back(pose);
    }
    ++_recordedSteps;
}

void RunRecorder::JoinBlocks() {
    _run.steps.reserve(_run.steps.size() + _recordedSteps);
    _run.poses.reserve(_run.poses.size() + static_cast<size_t>(_recordedSteps) * _run.bodyCount);
    for (Block& block : _blocks) {
        _run.steps.insert(_run.steps.end(), block.steps.begin(), block.steps.end());
        _run.poses.insert(_run.poses.end(), block.poses.begin(), block.poses.end());
        block = Block{};
    }
    _blocks.clear();
}

void RunRecorder::Complete(ReplayOutcome outcome) {
    _complete = true;
    JoinBlocks();
    _run.outcome = outcome;
    _run.cheated = _run.cheated || CheatUsed();
    _run.date = static_cast<int64_t>(std::time(nullptr));
    if (OnComplete) OnComplete(_run);
    RunRecords::RunComplete(_run);
}

}  // namespace game
