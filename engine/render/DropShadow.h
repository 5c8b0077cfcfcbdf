#pragma once
// A soft dark patch on the ground under an object (the bike), fading and spreading as the object
// rises. The ground is a terrain profile; without one the shadow is not drawn.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TerrainStrip.h"

namespace engine {

class DropShadow : public Component {
public:
    std::shared_ptr<const TerrainProfile> ground;
    float radius = 1.1f;        // half-length along the ground at contact
    float depthRadius = 0.8f;   // half-extent across the track (z)
    float opacity = 0.6f;
    float fadeHeight = 4.0f;    // gone at this height above the ground
    glm::vec3 offset{0.0f};     // from the object's origin, in world space

    // Where the patch lies this frame; false when nothing is to be drawn.
    struct Patch { glm::vec3 corners[4]; float alpha; };
    bool ComputePatch(Patch& out) const;

    static const std::vector<DropShadow*>& enabledShadows();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
