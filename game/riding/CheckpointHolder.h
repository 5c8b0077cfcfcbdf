#pragma once
// On each level's root: the level's checkpoints, so the vehicle manager can reach them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Checkpoint;

class CheckpointHolder : public engine::Component {
public:
    std::vector<engine::Ref<Checkpoint>> mCheckpoints;
};

}  // namespace game
