#pragma once
// The arithmetic of the bike's controller, kept apart from the components so it can be read and
// tested on its own: merging the input sources, flip scoring, engine pitch and hip lean.
#include <algorithm>

#include <glm/glm.hpp>

namespace game {

// Everything the controller reads for one frame of input.
struct MotorcycleInputSources {
    float horizontal = 0.0f;      // raw axis "Horizontal"
    float vertical = 0.0f;        // raw axis "Vertical"
    bool joystickButton1 = false;  // brake
    bool joystickButton2 = false;  // throttle
    bool throttleTouched = false;
    bool brakeTouched = false;
    bool leftTouched = false;
    bool rightTouched = false;
    bool tiltLeft = false;
    bool tiltRight = false;
};

struct MotorcycleInput {
    bool accelerate = false;
    bool brake = false;
    bool left = false;   // lean back
    bool right = false;  // lean forward
    bool leftOrRight = false;
    float tilt = 0.0f;  // accelerometer x in g: scales the wheelie force (and the lean on phones)
    bool operator==(const MotorcycleInput&) const = default;
};

// Where the bike takes its input from: the live sources by default; a replay being re-ridden
// hands the bike the input it recorded, one physics step at a time.
class MotorcycleInputSource {
public:
    virtual ~MotorcycleInputSource() = default;
    // The input for the physics step about to run; false: use the live input.
    virtual bool Sample(MotorcycleInput& out) = 0;
};

inline MotorcycleInput MergeMotorcycleInput(const MotorcycleInputSources& s) {
    MotorcycleInput in;
    in.leftOrRight = s.horizontal != 0.0f || s.leftTouched || s.rightTouched || s.tiltLeft || s.tiltRight;
    in.right = s.horizontal > 0.0f || s.rightTouched || s.tiltRight;
    in.left = s.horizontal < 0.0f || s.leftTouched || s.tiltLeft;
    in.accelerate = s.vertical > 0.0f || s.joystickButton2 || s.throttleTouched;
    in.brake = s.vertical < 0.0f || s.joystickButton1 || s.brakeTouched;
    return in;
}

// Tilt dead zone in g.
constexpr float kTiltDeadZone = 0.07f;

enum class FlipKind { None, Back, Front };

constexpr int kBackFlipScore = 100;
constexpr int kFrontFlipScore = 150;

// One frame of flip detection, with z the frame's rotation about depth in [0, 360).
// `armed` is the controller's `flip` flag and is updated in place.
inline FlipKind StepFlip(float z, bool& armed) {
    FlipKind scored = FlipKind::None;
    if (z > 210.0f && z < 220.0f) armed = true;
    if (z > 320.0f && armed) {
        armed = false;
        scored = FlipKind::Back;
    }
    if (z < 30.0f && armed) {
        armed = false;
        scored = FlipKind::Front;
    }
    return scored;
}

constexpr float kMinEnginePitch = 0.5f;
constexpr float kMaxEnginePitch = 1.8f;

// Pitch while the controller reads input (before the common decay of every frame).
inline float ControlledEnginePitch(float pitch, bool accelerate, float rearWheelSpinSquared, float speed,
                                   float dt) {
    float p = accelerate ? 1.0f + 2.0f * dt * (rearWheelSpinSquared / speed) : pitch - 2.0f * dt;
    return std::clamp(p, kMinEnginePitch, kMaxEnginePitch);
}

// The decay that runs every frame, controllable or not.
inline float DecayedEnginePitch(float pitch, float dt) {
    return std::clamp(pitch - 2.0f * dt, kMinEnginePitch, kMaxEnginePitch);
}

// Moves the hip target toward `goal` by a fraction of what is left, component by component.
inline glm::vec3 LeanToward(glm::vec3 current, glm::vec3 goal, float leanSpeed, float dt) {
    float t = std::clamp(leanSpeed * dt, 0.0f, 1.0f);
    return current + (goal - current) * t;
}

}  // namespace game
