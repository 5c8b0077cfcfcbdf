#pragma once
// Rides a replay again: before each physics step it hands the bike the input recorded for that
// step (and repeats a recorded unstick recovery), and compares where every body is with where the
// recording has it. With the same physics the two never part by more than the recording's
// rounding; anything more means the run did not replay.
#include <cstddef>

#include "engine/core/Component.h"
#include "game/records/Replay.h"
#include "game/riding/MotorcycleRules.h"

namespace game {

class ReplayRider : public engine::Component, public MotorcycleInputSource {
public:
    const Replay* replay = nullptr;

    bool Done() const { return replay && _step >= replay->stepCount(); }
    size_t step() const { return _step; }
    // Largest distance (metres) between a body and its recorded position, over every step so far.
    double largestDifference() const { return _largestDifference; }
    // The first step at which a body strayed more than `kStray` from its recorded pose (-1: none).
    static constexpr double kStray = 0.005;
    long firstStray() const { return _firstStray; }

    bool Sample(MotorcycleInput& out) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    size_t _step = 0;
    bool _haveInput = false;
    MotorcycleInput _input;
    double _largestDifference = 0.0;
    long _firstStray = -1;
};

}  // namespace game
