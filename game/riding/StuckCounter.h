#pragma once
// The counting behind the unstick button: ten stuck samples in a row make it usable, ten other
// samples in a row make it unusable again, and one sample of the other kind restarts the count.
// Timers run in single precision on purpose: 0.1 added ten times crosses 1, nine times does not.
#include <optional>

namespace game {

struct StuckCounter {
    static constexpr float SampleInterval = 0.1f;
    static constexpr float Threshold = 1.0f;

    bool enableState = false;
    float enableTimer = 0.0f;
    bool disableState = false;
    float disableTimer = 0.0f;

    // Takes one sample; returns the button's new usability when this sample changes it.
    std::optional<bool> Sample(bool stuck) {
        if (stuck) {
            if (enableState) return std::nullopt;
            disableState = false;
            disableTimer = 0.0f;
            enableTimer += SampleInterval;
            if (enableTimer <= Threshold) return std::nullopt;
            enableState = true;
            enableTimer = 0.0f;
            return true;
        }
        if (disableState) return std::nullopt;
        enableState = false;
        enableTimer = 0.0f;
        disableTimer += SampleInterval;
        if (disableTimer <= Threshold) return std::nullopt;
        disableState = true;
        disableTimer = 0.0f;
        return false;
    }
};

}  // namespace game
