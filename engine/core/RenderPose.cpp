#include "engine/core/RenderPose.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
RenderPoseSource* g_source = nullptr;

glm::mat4 LocalMatrix(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), t.localPosition());
    m *= glm::mat4_cast(t.localRotation());
    return glm::scale(m, t.localScale());
}

glm::mat4 Compose(const Transform& t, float alpha) {
    RenderPose pose;
    if (g_source->InterpolatedPose(t.gameObject(), alpha, pose)) {
        glm::mat4 m = glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation);
        return glm::scale(m, t.lossyScale());
    }
    if (const Transform* parent = t.parent()) return Compose(*parent, alpha) * LocalMatrix(t);
    return LocalMatrix(t);
}
}  // namespace

void RenderPoses::SetSource(RenderPoseSource* source) { g_source = source; }
RenderPoseSource* RenderPoses::source() { return g_source; }

glm::mat4 RenderPoses::DrawMatrix(const Transform& transform) {
    if (!g_source) return transform.localToWorld();
    return Compose(transform, Time::interpolationAlpha());
}

RenderPose RenderPoses::DrawPose(const Transform& transform) {
    if (!g_source) return {transform.position(), transform.rotation()};
    const glm::mat4 m = DrawMatrix(transform);
    const glm::mat3 basis(glm::normalize(glm::vec3(m[0])), glm::normalize(glm::vec3(m[1])),
                          glm::normalize(glm::vec3(m[2])));
    return {glm::vec3(m[3]), glm::normalize(glm::quat_cast(basis))};
}

}  // namespace engine
