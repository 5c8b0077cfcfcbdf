#pragma once
// Records the run of the level scene, one physics step at a time: the input the bike rode with,
// the unstick recoveries and every body's pose; notes the level time of each checkpoint taken
// and of the finish. Runs after the bike in each step, so it sees the input the step used. The
// recording goes on for a short while after the run ends (the landing or the fall is part of a
// replay), then it is handed to the records (best time, best run, the run to watch or save).
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/records/Replay.h"

namespace engine {
class Rigidbody;
}

namespace game {

class Checkpoint;
class VehicleRig;
class Motorcycle_Controller;

class RunRecorder : public engine::Component {
public:
    static engine::Ref<RunRecorder> Agent;
    // Steps kept after the run ends.
    static constexpr uint32_t kTailSteps = 100;

    // The run so far; its steps and poses are filled in once the recording is complete.
    const Replay& Run() const { return _run; }
    // Steps recorded so far.
    uint32_t RecordedSteps() const { return _recordedSteps; }
    bool Ended() const { return _ended.has_value(); }
    bool Finished() const { return _ended == ReplayOutcome::Finished; }
    bool Complete() const { return _complete; }
    // Level time now (or at the finish), in steps.
    uint32_t LevelSteps() const;
    // Called once per checkpoint taken (index in the level's order, level time in steps) and at
    // the finish (index -1).
    std::function<void(int checkpoint, uint32_t steps)> OnSplit;
    // Called once when the recording is complete.
    std::function<void(const Replay&)> OnComplete;

    // The level is ending: the recording is complete as it stands (a scene change does this
    // itself; headless rides that tear the scene down call it first).
    void CompleteNow();

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void NoteEvents();
    void Record(const Motorcycle_Controller& bike);
    void Complete(ReplayOutcome outcome);
    void JoinBlocks();
    int CheckpointIndex(const Checkpoint& checkpoint) const;

    Replay _run;
    // The steps and poses as they are recorded, in blocks of kBlockSteps steps: the recording grows
    // without reserving the whole countdown or copying what it holds. Joined into the run when
    // complete.
    static constexpr size_t kBlockSteps = 120;
    struct Block {
        std::vector<ReplayStep> steps;
        std::vector<BodyPose> poses;
    };
    std::vector<Block> _blocks;
    uint32_t _recordedSteps = 0;
    std::optional<ReplayOutcome> _ended;
    uint32_t _stepsAfterEnd = 0;
    int _wrapsSeen = 0;
    // The recorded bike's bodies, as found when the component stamp was `_bodiesStamp`.
    std::vector<engine::Ref<engine::Rigidbody>> _bodies;
    const VehicleRig* _bodiesOf = nullptr;
    std::uint64_t _bodiesStamp = 0;
    engine::Ref<Checkpoint> _lastCheckpoint;
    bool _complete = false;
};

}  // namespace game
