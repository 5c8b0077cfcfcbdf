#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/core/RenderPose.h"

namespace engine {
namespace {
ComponentRegistry<Camera>& Registry() {
    static ComponentRegistry<Camera> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    Camera* best = nullptr;
    // A tagged camera wins whatever its depth. Otherwise the strict comparison keeps the
    // earlier-enabled camera on a tie.
    for (Camera* c : Registry().Live()) {
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

const std::vector<Camera*>& Camera::allCameras() { return Registry().Live(); }

void Camera::OnEnable() { Registry().Add(this); }
void Camera::OnDisable() { Registry().Remove(this); }

glm::mat4 Camera::ViewMatrix() const {
    glm::mat4 world = RenderPoses::DrawMatrix(transform());
    glm::vec3 eye(world[3]);
    // Normalising the axes keeps the object's scale out of the view.
    glm::vec3 forward = glm::normalize(glm::vec3(world[2]));
    glm::vec3 up = glm::normalize(glm::vec3(world[1]));
    return glm::lookAtLH(eye, eye + forward, up);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // NO means clip depth runs from -1 to 1. The floor on aspect avoids a division by zero at zero
    // width.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), std::max(aspect, 1e-3f), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world, glm::vec2 size) const {
    glm::mat4 view = ViewMatrix();
    glm::vec4 clip = ProjectionMatrix(size.x / size.y) * view * glm::vec4(world, 1.0f);
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    float viewDepth = (view * glm::vec4(world, 1.0f)).z;
    // Screen y grows downwards, so ndc y 1 maps to pixel 0 and -1 to size.y.
    return {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y, viewDepth};
}

void Camera::ScreenPointToRay(glm::vec2 pixel, glm::vec2 size, glm::vec3& origin, glm::vec3& direction) const {
    glm::mat4 inverse = glm::inverse(ProjectionMatrix(size.x / size.y) * ViewMatrix());
    glm::vec2 ndc(pixel.x / size.x * 2.0f - 1.0f, 1.0f - pixel.y / size.y * 2.0f);
    // Depths -1 and 1 are the near and far planes of ProjectionMatrix; changing its depth
    // convention means changing these.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    origin = glm::vec3(nearPoint) / nearPoint.w;
    direction = glm::normalize(glm::vec3(farPoint) / farPoint.w - origin);
}

}  // namespace engine
