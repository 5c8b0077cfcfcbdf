#pragma once
// Draws a list of world quads (3D text, signs) in its object's local space, blended over the
// scene and hidden behind nearer geometry.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/WorldQuad.h"

namespace engine {

class WorldQuadRenderer : public Component {
public:
    WorldQuadList quads;

    static const std::vector<WorldQuadRenderer*>& enabledRenderers();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
