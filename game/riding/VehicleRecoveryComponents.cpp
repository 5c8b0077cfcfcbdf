#include "game/riding/VehicleRecoveryComponents.h"

#include "engine/core/Log.h"
#include "game/riding/PlayerMovePlatform.h"
#include "game/riding/PlayerMarker.h"
#include "game/riding/PlayerStuck.h"
#include "game/riding/vehicles/VehicleParts.h"

namespace game {

void VehicleRecoveryComponents::Add(const VehicleParts& parts) {
    engine::SceneObject& root = *parts.root;
    // A vehicle without a body still gets all three components, with a null frame and null
    // physics.
    engine::SceneObject* frame = parts.body ? &parts.body->gameObject() : nullptr;
    // A short list is only logged; the marker is still added with it.
    if (static_cast<int>(parts.markerNodes.size()) <= PlayerMarker::PivotIndex)
        engine::Log::Error(root.name() + ": the part list has fewer than six nodes; the unstick button cannot right it");
    root.AddComponent<PlayerMarker>().SetTransforms(parts.markerNodes);
    root.AddComponent<PlayerStuck>().SetBodyNode(frame);
    auto& follower = root.AddComponent<PlayerMovePlatform>();
    follower.SetFollowNode(&root);
    follower.SetBodyPhysics(parts.body.Get());
}

}  // namespace game
