#pragma once
#include "engine/core/Template.h"

namespace game {

// The loading screen as the game ships it: its own canvas over every other, carrying
// LoadingScreen. A dark full-screen plate (it also takes every touch, so no button starts a second
// load while it shows) with the player's "Loading…" and, on the way into a level, the level's
// "3 · Lakeside" above it.
engine::Template MakeLoadingScreenTemplate();

}  // namespace game
