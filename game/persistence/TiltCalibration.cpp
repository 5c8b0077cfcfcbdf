#include "game/persistence/TiltCalibration.h"

#include <algorithm>
#include <cmath>

#include "engine/store/PrefsStore.h"
#include "game/persistence/PrefsKeys.h"

namespace game {

namespace {

struct Values {
    float neutral = 0.0f;
    float sensitivity = 1.0f;
    float deadZone = 0.07f;
};

Values& Current() {
    static Values values;
    return values;
}

constexpr float kDegrees = 57.29578f;

float RollDegrees(float accelerationX) { return std::asin(std::clamp(accelerationX, -1.0f, 1.0f)) * kDegrees; }

float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

void TiltCalibration::Load() {
    auto& store = engine::PrefsStore::Shared();
    Values& v = Current();
    v.neutral = std::clamp(Finite(store.GetFloat(PrefsKeys::TiltNeutral, 0.0f), 0.0f), -MaxNeutralDegrees, MaxNeutralDegrees);
    v.sensitivity =
        std::clamp(Finite(store.GetFloat(PrefsKeys::TiltSensitivity, 1.0f), 1.0f), MinSensitivity, MaxSensitivity);
    v.deadZone = std::clamp(Finite(store.GetFloat(PrefsKeys::TiltDeadZone, 0.07f), 0.07f), MinDeadZone, MaxDeadZone);
}

float TiltCalibration::NeutralDegrees() { return Current().neutral; }
float TiltCalibration::Sensitivity() { return Current().sensitivity; }
float TiltCalibration::DeadZone() { return Current().deadZone; }

void TiltCalibration::SetNeutralFromReading(float accelerationX) { SetNeutralDegrees(RollDegrees(accelerationX)); }

void TiltCalibration::SetNeutralDegrees(float degrees) {
    Current().neutral = std::clamp(Finite(degrees, 0.0f), -MaxNeutralDegrees, MaxNeutralDegrees);
    engine::PrefsStore::Shared().SetFloat(PrefsKeys::TiltNeutral, Current().neutral);
}

void TiltCalibration::SetSensitivity(float value) {
    Current().sensitivity = std::clamp(Finite(value, 1.0f), MinSensitivity, MaxSensitivity);
    engine::PrefsStore::Shared().SetFloat(PrefsKeys::TiltSensitivity, Current().sensitivity);
}

void TiltCalibration::SetDeadZone(float value) {
    Current().deadZone = std::clamp(Finite(value, 0.07f), MinDeadZone, MaxDeadZone);
    engine::PrefsStore::Shared().SetFloat(PrefsKeys::TiltDeadZone, Current().deadZone);
}

float TiltCalibration::Apply(float accelerationX) {
    const Values& v = Current();
    // Untouched calibration: the reading itself, bit for bit.
    if (v.neutral == 0.0f && v.sensitivity == 1.0f) return accelerationX;
    return std::sin((RollDegrees(accelerationX) - v.neutral) / kDegrees) * v.sensitivity;
}

int TiltCalibration::Steer(float accelerationX) {
    const float x = Apply(accelerationX);
    const float zone = Current().deadZone;
    return x > zone ? 1 : x < -zone ? -1 : 0;
}

}  // namespace game
