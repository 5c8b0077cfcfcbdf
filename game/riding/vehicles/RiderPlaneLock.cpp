/*
 * Runs every physics step but acts only once, so constraints put on the rider after the release
 * are left alone.
 */
#include "game/riding/vehicles/RiderPlaneLock.h"

namespace game {

void RiderPlaneLock::OnPhysicsStep() {
    if (_released || _parts.hips.IsLive() || !_parts.body) return;
    if (_parts.body->constraints() != engine::RigidbodyConstraints::None) return;
    _released = true;
    for (auto& part : _parts.rider.All())
        if (part) part->SetConstraints(engine::RigidbodyConstraints::None);
}

}  // namespace game
