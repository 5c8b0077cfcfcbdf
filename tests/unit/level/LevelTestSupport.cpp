#include "tests/unit/level/LevelTestSupport.h"

namespace game {

void ResetForTest() { engine::Runtime::Reset(); }

}  // namespace game
