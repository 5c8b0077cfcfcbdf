#pragma once
namespace game {

// The riding components' class-wide flags back to their first-use values.
void ResetRidingState();

}  // namespace game
