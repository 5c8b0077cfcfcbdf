#pragma once
// A virtual phone for desktops without a motion sensor: Q and E (or the pad's right stick) tilt
// it left and right, and it eases towards the wanted angle the way a hand would, so tilt steering
// can be played and tested on a desktop. Readings are in g, in the phone's axes (x to the right of
// the screen, y up the screen, z out of the screen), held in landscape and reclined a little.
#include <glm/glm.hpp>

namespace engine {

class TiltStandIn {
public:
    static constexpr float kMaxTiltDegrees = 35.0f;
    static constexpr float kReclineDegrees = 30.0f;
    static constexpr float kEaseSeconds = 0.12f;  // time constant of the hand's motion

    // `target` in [-1, 1]: -1 fully tilted left, 1 fully right.
    void Advance(float target, float dt);
    glm::vec3 acceleration() const;
    float angleDegrees() const { return _angle; }
    void Reset() { _angle = 0.0f; }

private:
    float _angle = 0.0f;
};

}  // namespace engine
