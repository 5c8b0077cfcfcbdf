#pragma once
// One finger on the screen, as the frame sees it. Positions are in window pixels, origin
// top-left, y down: the space of the UI's pointer seam (the UI scales them for high-DPI itself).
#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// The pointer id the mouse uses when it stands in for a finger (the UI seam's id).
inline constexpr int kMousePointerId = -1;

}  // namespace engine
