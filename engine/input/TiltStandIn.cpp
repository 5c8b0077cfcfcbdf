#include "engine/input/TiltStandIn.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TiltStandIn::Advance(float target, float dt) {
    const float wanted = std::clamp(target, -1.0f, 1.0f) * kMaxTiltDegrees;
    if (dt <= 0.0f) return;
    const float follow = 1.0f - std::exp(-dt / kEaseSeconds);
    _angle += (wanted - _angle) * follow;
    if (std::fabs(wanted - _angle) < 1e-4f) _angle = wanted;
}

glm::vec3 TiltStandIn::acceleration() const {
    const float tilt = glm::radians(_angle);
    const float recline = glm::radians(kReclineDegrees);
    // Gravity seen by a phone rolled by `tilt` about its screen normal and leaned back by `recline`.
    return {std::sin(tilt) * std::cos(recline), -std::cos(tilt) * std::cos(recline), -std::sin(recline)};
}

}  // namespace engine
