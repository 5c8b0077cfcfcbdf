#pragma once
// Shared set-up of the level-scene tests: a fresh process state for every fixture.
#include "engine/core/Runtime.h"

namespace game {

void ResetForTest();

}  // namespace game
