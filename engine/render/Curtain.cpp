#include "engine/render/Curtain.h"

#include <algorithm>

namespace engine {

bool Curtain::ClipPlane(const FrameView& frame, glm::vec4& plane) const {
    const glm::vec3 eye = frame.cameraPosition;
    if (eye.z >= front || front > z || eye.y <= bottom || top <= bottom || eye.x < x0 || eye.x > x1) return false;
    // Everything seen at the curtain's depth must fall within its sides: the four corner rays
    // of the view, where they cross the curtain's plane.
    const glm::mat4 inverse = glm::inverse(frame.viewProjection);
    float seenMin = x1, seenMax = x0;
    for (float nx : {-1.0f, 1.0f})
        for (float ny : {-1.0f, 1.0f}) {
            glm::vec4 nearPoint = inverse * glm::vec4(nx, ny, -1.0f, 1.0f);
            glm::vec4 farPoint = inverse * glm::vec4(nx, ny, 1.0f, 1.0f);
            const glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
            const glm::vec3 ray = b - a;
            if (ray.z <= 1e-6f) return false;  // this corner never reaches the curtain's depth
            const float t = (z - a.z) / ray.z;
            if (t < 0.0f) return false;
            const float x = a.x + ray.x * t;
            seenMin = std::min(seenMin, x);
            seenMax = std::max(seenMax, x);
        }
    if (seenMin < x0 || seenMax > x1) return false;
    // The plane through the eye and the top edge (a line along x at height `top`, depth z); its
    // normal points up, away from what the curtain hides. A point behind the curtain and below
    // this plane is seen through the curtain between its bottom and its top edge.
    const glm::vec3 toEdge(0.0f, top - eye.y, z - eye.z);
    const glm::vec3 normal(0.0f, toEdge.z, -toEdge.y);
    plane = glm::vec4(normal, -glm::dot(normal, eye));
    return true;
}

}  // namespace engine
