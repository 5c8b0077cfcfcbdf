#pragma once
// What every pass needs to know about the frame being drawn.
#include <glm/glm.hpp>

namespace engine {

struct FrameView {
    int width = 0, height = 0;            // drawable pixels
    glm::mat4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraRight{1, 0, 0}, cameraUp{0, 1, 0};
    glm::vec4 frustumPlanes[6]{};         // inward-facing, normalised

    void SetCamera(const glm::mat4& view, const glm::mat4& projection);
    bool SphereVisible(glm::vec3 centre, float radius) const;
};

struct RenderStats {
    int drawCalls = 0;
    int meshesDrawn = 0;
    int meshesCulled = 0;
    long triangles = 0;
    int particles = 0;
    int uiQuads = 0;
};

}  // namespace engine
