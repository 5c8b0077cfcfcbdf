#pragma once
// A marker for level authors: in an editor view it stands for a red unit cube at its object's
// position (a platform's follow marker, for instance). It does nothing in play.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

class CustomDrawGizmos : public engine::Component {
public:
    static constexpr glm::vec4 Colour{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec3 Size{1.0f, 1.0f, 1.0f};
};

}  // namespace game
