#pragma once
// The first game controller, as the game reads it. Button numbers follow the usual pad layout:
// 0 south (A / cross), 1 east (B / circle), 2 west (X / square), 3 north (Y / triangle), then
// back, guide, start, the stick clicks, the shoulders and the d-pad (SDL's order).
namespace engine {

inline constexpr int kGamepadButtonCount = 16;

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

// Stick readings inside this radius count as centred (worn sticks rest slightly off zero).
inline constexpr float kStickDeadZone = 0.19f;

}  // namespace engine
