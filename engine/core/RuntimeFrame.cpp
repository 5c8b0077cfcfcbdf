// One frame, written once: the phase table below runs top to bottom, and each phase hands on to
// the systems added for it once the runtime's own work for the phase is done.
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

const Runtime::PhaseStep Runtime::kFramePhases[] = {
    {FramePhase::Input, nullptr},
    {FramePhase::FixedSteps, &Runtime::RunFixedSteps},
    {FramePhase::Updates, &Runtime::RunUpdates},
    {FramePhase::LateUpdates, &Runtime::RunLateUpdates},
    {FramePhase::UIDispatch, nullptr},
    {FramePhase::EndOfFrameRoutines, &Runtime::RunEndOfFrameRoutines},
    {FramePhase::Destruction, &Runtime::RunDestruction},
    {FramePhase::SceneLoad, &Runtime::RunSceneLoad},
    {FramePhase::Render, nullptr},
    {FramePhase::Audio, nullptr},
};

void Runtime::StepFrame(float unscaledDelta) {
    _inFrame = true;
    ++_busy;
    Time::BeginFrame(unscaledDelta);
    for (const PhaseStep& step : kFramePhases) {
        if (step.run) (this->*step.run)();
        if (step.phase != FramePhase::FixedSteps) RunSystems(step.phase);
    }
    --_busy;
    _inFrame = false;
}

void Runtime::StepSeconds(float seconds, float frameDelta) {
    int frames = static_cast<int>(std::ceil(seconds / frameDelta - 1e-4f));
    for (int i = 0; i < frames; ++i) StepFrame(frameDelta);
}

void Runtime::RunSystems(FramePhase phase) {
    // By index: a system that adds or removes systems while it runs changes the list under us.
    const auto& systems = _phaseSystems[int(phase)];
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->RunPhase(phase);
}

void Runtime::RunFixedSteps() {
    _accumulator += Time::deltaTime();
    int steps = 0;
    while (_accumulator >= Time::fixedDeltaTime && steps < kMaxPhysicsStepsPerFrame) {
        MergeAdded();
        RunPhase(&Component::OnPhysicsStep, _physicsStepList, Component::kPhysicsStepCallback);
        const auto& systems = _phaseSystems[int(FramePhase::FixedSteps)];
        for (size_t i = 0; i < systems.size(); ++i) systems[i]->FixedStep(Time::fixedDeltaTime);
        _accumulator -= Time::fixedDeltaTime;
        ++steps;
    }
    if (_accumulator >= Time::fixedDeltaTime) _accumulator = std::fmod(_accumulator, Time::fixedDeltaTime);
    Time::SetInterpolationAlpha(_accumulator / Time::fixedDeltaTime);
}

void Runtime::RunUpdates() {
    MergeAdded();
    RunStarts();
    RunPhase(&Component::OnFrame, _frameList, Component::kFrameCallback);
    ResumeRoutines(false);
}

void Runtime::RunLateUpdates() {
    RunPhase(&Component::OnLateFrame, _lateFrameList, Component::kLateFrameCallback);
}

void Runtime::RunEndOfFrameRoutines() { ResumeRoutines(true); }

void Runtime::RunDestruction() {
    DestroyDueDelayed();
    FlushDestructions();
}

void Runtime::RunSceneLoad() {
    const long replacedBefore = _scenesReplaced;
    // The load runs as it would between frames: the frame's own guard is lifted for it.
    --_busy;
    LoadPendingScene();
    // Whatever the new scene's builders destroyed goes before it is drawn.
    FlushDestructions();
    ++_busy;
    if (_scenesReplaced == replacedBefore) return;
    // This frame draws the new scene, so its components start first: a scene drawn before they
    // start shows its raw build (keys for words, every alternative of a panel at once). Their
    // first physics step and first frame come with the next frame.
    MergeAdded();
    RunStarts();
    FlushDestructions();
}

}  // namespace engine
