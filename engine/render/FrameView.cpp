/*
 * SetCamera derives the camera axes and frustum planes from one view and projection pair, and
 * SphereVisible tests against those planes, so it needs SetCamera first.
 */
#include "engine/render/FrameView.h"

namespace engine {

void FrameView::SetCamera(const glm::mat4& v, const glm::mat4& p) {
    view = v;
    projection = p;
    viewProjection = p * v;
    glm::mat4 inverseView = glm::inverse(v);
    cameraPosition = glm::vec3(inverseView[3]);
    cameraRight = glm::normalize(glm::vec3(inverseView[0]));
    cameraUp = glm::normalize(glm::vec3(inverseView[1]));
    // Gribb-Hartmann: planes from the rows of the view-projection matrix.
    const glm::mat4 m = glm::transpose(viewProjection);
    // GLM matrices are column-major, so after the transpose m[i] is row i.
    const glm::vec4 rows[4] = {m[0], m[1], m[2], m[3]};
    frustumPlanes[0] = rows[3] + rows[0];
    frustumPlanes[1] = rows[3] - rows[0];
    frustumPlanes[2] = rows[3] + rows[1];
    frustumPlanes[3] = rows[3] - rows[1];
    frustumPlanes[4] = rows[3] + rows[2];
    frustumPlanes[5] = rows[3] - rows[2];
    // Unit normals make plane distances world units, comparable with a radius.
    for (glm::vec4& plane : frustumPlanes) plane /= glm::length(glm::vec3(plane));
}

// A sphere just outside a frustum corner can still pass; the test errs towards drawing.
bool FrameView::SphereVisible(glm::vec3 centre, float radius) const {
    for (const glm::vec4& plane : frustumPlanes)
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    return true;
}

}  // namespace engine
