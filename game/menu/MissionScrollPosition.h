#pragma once
// Where the level list scrolls to for a given number of unlocked levels: the player's progress
// sits a little right of the left edge, and the ends snap to the ends.
#include <algorithm>

namespace game {

// 0 is the left end of the list, 1 the right end.
inline float MissionScrollPosition(int unlockedLevels) {
    const int a = std::min(unlockedLevels, 15);
    if (a >= 14) return 1.0f;
    if (a <= 2) return 0.0f;
    const float r = static_cast<float>(a) / 15.0f;
    return r + (0.25f * r - 0.2f);
}

}  // namespace game
