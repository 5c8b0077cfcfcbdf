#include "game/composition/ReplayCheck.h"

#include "engine/core/Presentation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UIScreen.h"
#include "game/composition/ProcessState.h"
#include "game/persistence/GameData.h"
#include "game/records/ReplayRider.h"
#include "game/records/RunRecorder.h"
#include "game/records/RunRecords.h"

namespace game {

ReplayCheckResult ReplayCheck::Ride(const Replay& replay, float frameDelta) {
    ResetProcessState();
    // Real time runs with the frames, so nothing depends on the machine's speed.
    static double realTime = 0.0;
    realTime = 0.0;
    engine::Time::SetRealClock([] { return realTime; });
    engine::Input::Install(false);
    engine::Presentation::SetWatched(false);  // only the rerun and its poses are read
    engine::UIScreen::SetDrawableSize({1280.0f, 720.0f});
    GameData::CurrentLevel = replay.level;
    GameData::CurrentVehicle = replay.vehicle;
    engine::SceneManager::LoadScene("Game");
    engine::Runtime::Get().FlushDeferred();  // the rider below belongs to the new scene
    auto& rider = engine::SceneObject::Create("ReplayRider").AddComponent<ReplayRider>();
    rider.replay = &replay;

    ReplayCheckResult result;
    // Room for the scene's first frames and the frames that fit no step.
    long mostFrames = static_cast<long>(replay.stepCount() * engine::Time::fixedDeltaTime / frameDelta) + 600;
    for (long frame = 0; frame < mostFrames && !rider.Done(); ++frame) {
        engine::Runtime::Get().StepFrame(frameDelta);
        realTime += frameDelta;
    }
    result.stepsRidden = rider.step();
    result.largestDifference = rider.largestDifference();
    result.firstStray = rider.firstStray();
    if (RunRecorder* recorder = RunRecorder::Agent.Get()) recorder->CompleteNow();
    engine::Runtime::Reset();
    if (const auto& rerun = RunRecords::LastRun()) {
        result.rerun = rerun;
        result.finished = rerun->outcome == ReplayOutcome::Finished;
        result.timeSteps = rerun->timeSteps;
    }
    engine::Time::SetRealClock({});
    engine::Presentation::SetWatched(true);
    return result;
}

}  // namespace game
