#pragma once
#include "engine/core/Template.h"

namespace game {

// The loading screen as the game ships it: a root object carrying LoadingScreen. Its look (a
// full-screen cover that also takes every touch, so no button starts a second load while it
// shows) is built here too, as children of that root.
engine::Template MakeLoadingScreenTemplate();

}  // namespace game
