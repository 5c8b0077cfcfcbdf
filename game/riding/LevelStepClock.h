#pragma once
// Counts the physics steps of the level scene from its first frame on, and says from which step
// the bike rides. The scene's first frames hold a different number of steps at each frame rate
// (and the bike starts a frame after the level); starting every ride at the same step of this
// clock makes a run, and everything moving with it, the same at any frame rate from 10 a second.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class LevelStepClock : public engine::Component {
public:
    static engine::Ref<LevelStepClock> Agent;
    // 0.2 s: by then the bike has had its first frame at any frame rate the game runs at.
    static constexpr long kRideStartStep = 10;

    long steps() const { return _steps; }
    // True when the bike rides in the current physics step (the clock counts first in a step).
    // Without a clock in the scene (a bike on its own) a bike rides at once.
    static bool Riding();

    void OnCreate() override { Agent.Reset(this); }
    void OnPhysicsStep() override { ++_steps; }

private:
    long _steps = 0;
};

}  // namespace game
