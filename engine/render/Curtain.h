#pragma once
// A nearer opaque surface that hides whatever lies straight behind it: it spans x0..x1, hangs
// from a top edge at depth z that never dips below `top` down to `bottom`, and comes no nearer
// than `front` (its faces turn toward the camera). A mesh that lies
// wholly behind such a curtain (and no lower than its bottom) need not rasterise what is seen
// below the line of sight over the top edge: a software rasteriser pays for every pixel it
// depth-tests, hidden or not, and a backdrop's hill walls are mostly hidden like that.
#include <glm/glm.hpp>

#include "engine/render/FrameView.h"

namespace engine {

struct Curtain {
    float x0 = 0.0f, x1 = 0.0f;
    float bottom = 0.0f, top = 0.0f;
    float z = 0.0f, front = 0.0f;

    // The world-space clip plane (kept where dot(plane, (p, 1)) >= 0) that cuts away what this
    // curtain hides from the frame's camera; false when the camera could see past the curtain's
    // sides or under it, and nothing may be cut.
    bool ClipPlane(const FrameView& frame, glm::vec4& plane) const;
};

}  // namespace engine
