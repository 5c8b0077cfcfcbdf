#pragma once
// The countdown label: minutes, seconds and a hundredths field that runs with game time while
// time is left.
#include <cmath>
#include <cstdio>
#include <string>

namespace game {

// At least two digits, zero-padded; more when the number needs them.
inline std::string TwoDigits(long value) {
    if (value >= 0 && value < 100) return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02ld", value);
    return buffer;
}

// `remaining` is the countdown in seconds, `engineTime` the game time since the app started.
inline std::string FormatCountdown(float remaining, float engineTime) {
    long minutes = static_cast<long>(std::floor(remaining / 60.0f));
    long seconds = static_cast<long>(std::floor(std::fmod(remaining, 60.0f)));
    // Once the countdown is out the whole label reads zero: a hundredths field still running with
    // game time would say time was left when none was.
    long hundredths = remaining > 0.0f ? static_cast<long>(std::floor(std::fmod(engineTime * 100.0f, 100.0f))) : 0;
    return TwoDigits(minutes) + ":" + TwoDigits(seconds) + ":" + TwoDigits(hundredths);
}

}  // namespace game
