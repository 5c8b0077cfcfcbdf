#pragma once

namespace engine {

// Which kind of device the player used last: the HUD shows its touch buttons only to a touch
// player, and the UI hides its focus ring from one.
enum class InputKind { None, Keyboard, Mouse, Gamepad, Touch };

}  // namespace engine
