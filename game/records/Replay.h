#pragma once
// One recorded run: per physics step the input the bike rode with, whether the unstick button
// lifted it just before that step, and the pose of every body of the vehicle at the start of the
// step. The poses let a run be watched (and drawn as a ghost) without simulating anything; the
// inputs let it be ridden again and checked against its poses.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/riding/MotorcycleRules.h"

namespace game {

// Bump when the simulation changes in a way that makes old inputs ride differently (physics,
// bikes, rider rig, courses); replays of another version are watched from their poses only.
inline constexpr uint16_t kPhysicsVersion = 4;

enum class ReplayOutcome : uint8_t { Unfinished = 0, Finished = 1, Crashed = 2, TimedOut = 3 };

struct ReplayStep {
    MotorcycleInput input;
    bool unstick = false;
    bool operator==(const ReplayStep&) const = default;
};

struct BodyPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct Replay {
    uint16_t physicsVersion = kPhysicsVersion;
    int level = 0;
    int vehicle = 0;
    int64_t date = 0;          // seconds since 1970 (UTC) when the run ended
    ReplayOutcome outcome = ReplayOutcome::Unfinished;
    bool cheated = false;      // a cheat changed the run: never a best time or a ghost
    uint32_t startSteps = 0;   // level time already gone when the recording began (a resume at a checkpoint)
    uint32_t timeSteps = 0;    // level time at the finish, in physics steps (0: not finished)
    int bodyCount = 0;
    // Level time, in steps, at which each checkpoint was taken: checkpoint index (in the level's
    // order) and step. In the order they were taken.
    std::vector<std::pair<int, uint32_t>> splits;
    std::vector<ReplayStep> steps;
    std::vector<BodyPose> poses;  // steps.size() * bodyCount, step after step

    size_t stepCount() const { return steps.size(); }
    const BodyPose* PosesAt(size_t step) const { return poses.data() + step * static_cast<size_t>(bodyCount); }
    // Seconds of level time at a step count.
    static float Seconds(uint32_t steps);
};

}  // namespace game
