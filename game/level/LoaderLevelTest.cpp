/*
 * Turns a 1-based number into an index on creation: 1 becomes 0.
 */
#include "game/level/LoaderLevelTest.h"

#include "game/level/LevelManager.h"

namespace game {

void LoaderLevelTest::OnCreate() {
    if (_levelManager) _levelManager->Test = Staerlevel - 1;
}

}  // namespace game
