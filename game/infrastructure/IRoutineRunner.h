#pragma once
// Lent by the container to services whose waiting routines must outlive the scene that asked
// for them.
#include "engine/core/Routine.h"

namespace game {

class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
};

}  // namespace game
