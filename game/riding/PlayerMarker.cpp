/*
 * Yields null when the list holds fewer than six nodes.
 */
#include "game/riding/PlayerMarker.h"

namespace game {

engine::Transform* PlayerMarker::Pivot() const {
    return static_cast<int>(_transforms.size()) > PivotIndex ? _transforms[PivotIndex] : nullptr;
}

}  // namespace game
