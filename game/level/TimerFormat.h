#pragma once
// The countdown label: minutes, seconds and a hundredths field that runs with game time.
#include <cmath>
#include <cstdio>
#include <string>

namespace game {

// At least two digits, zero-padded; more when the number needs them.
inline std::string TwoDigits(long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02ld", value);
    return buffer;
}

// `remaining` is the countdown in seconds, `engineTime` the game time since the app started.
inline std::string FormatCountdown(float remaining, float engineTime) {
    long minutes = static_cast<long>(std::floor(remaining / 60.0f));
    long seconds = static_cast<long>(std::floor(std::fmod(remaining, 60.0f)));
    long hundredths = static_cast<long>(std::floor(std::fmod(engineTime * 100.0f, 100.0f)));
    return TwoDigits(minutes) + ":" + TwoDigits(seconds) + ":" + TwoDigits(hundredths);
}

}  // namespace game
