#pragma once
// Rides a replay again from its inputs in a fresh, headless level scene and reports how the new
// run compares: whether it finished, its level time, and how far any body strayed from the
// recorded poses. The new run is recorded too, so two re-rides (at different frame rates, say)
// can be compared step for step.
#include <cstdint>
#include <optional>

#include "game/records/Replay.h"

namespace game {

struct ReplayCheckResult {
    bool finished = false;
    uint32_t timeSteps = 0;
    double largestDifference = 0.0;  // metres
    size_t stepsRidden = 0;
    long firstStray = -1;            // the first step that strayed from the recording
    std::optional<Replay> rerun;     // the new recording
};

class ReplayCheck {
public:
    static ReplayCheckResult Ride(const Replay& replay, float frameDelta = 1.0f / 60.0f);
};

}  // namespace game
