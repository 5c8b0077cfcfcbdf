/*
 * Destroys the whole scene object rather than this component alone.
 */
#include "game/infrastructure/LoadingScreen.h"

#include "engine/core/Runtime.h"

namespace game {

void LoadingScreen::Close() {
    engine::Destroy(gameObject());
}

}  // namespace game
