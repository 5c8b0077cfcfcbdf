#include "engine/render/DropShadow.h"

#include "engine/render/ComponentRegistry.h"
#include "engine/core/RenderPose.h"

namespace engine {
namespace {
ComponentRegistry<DropShadow>& Registry() {
    static ComponentRegistry<DropShadow> shadows;
    return shadows;
}
}  // namespace

const std::vector<DropShadow*>& DropShadow::enabledShadows() { return Registry().Live(); }
void DropShadow::OnEnable() { Registry().Add(this); }
void DropShadow::OnDisable() { Registry().Remove(this); }

bool DropShadow::ComputePatch(Patch& out) const {
    if (!ground || ground->empty()) return false;
    glm::vec3 origin = glm::vec3(RenderPoses::DrawMatrix(transform())[3]) + offset;
    float groundY = ground->HeightAt(origin.x);
    float height = origin.y - groundY;
    // Half a unit of sinking into the ground is tolerated, so the shadow survives slight
    // penetration.
    if (height < -0.5f || height > fadeHeight) return false;
    // With the default fields, height 2 gives rise 0.5, alpha 0.6 * 0.25 = 0.15 and spread 1.4.
    float rise = glm::clamp(height / fadeHeight, 0.0f, 1.0f);
    out.alpha = opacity * (1.0f - rise) * (1.0f - rise);
    float spread = 1.0f + rise * 0.8f;
    glm::vec2 n = ground->NormalAt(origin.x);
    glm::vec3 along(n.y, -n.x, 0.0f);  // down the slope's tangent
    // Raising the quad along the normal keeps it from z-fighting with the ground.
    glm::vec3 lift = glm::vec3(n, 0.0f) * 0.03f;
    glm::vec3 centre(origin.x, groundY, origin.z);
    glm::vec3 a = along * radius * spread, d(0.0f, 0.0f, depthRadius * spread);
    out.corners[0] = centre - a + d + lift;
    out.corners[1] = centre + a + d + lift;
    out.corners[2] = centre + a - d + lift;
    out.corners[3] = centre - a - d + lift;
    return out.alpha > 0.003f;
}

}  // namespace engine
