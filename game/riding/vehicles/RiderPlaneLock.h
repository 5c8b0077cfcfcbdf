#pragma once
// Keeps the rider's parts in the side-view plane for as long as the rider is bound to a bike that
// is itself held in the plane. Once the hip joint is gone (the rider was let go) and the frame has
// lost its plane lock too, the rider's parts are set free as well, so the loose ragdoll topples
// with the bike instead of sitting upright on it.
#include "engine/core/Component.h"
#include "game/riding/vehicles/VehicleParts.h"

namespace game {

class RiderPlaneLock : public engine::Component {
public:
    void Bind(const VehicleParts& parts) { _parts = parts; }
    bool released() const { return _released; }
    void OnPhysicsStep() override;

private:
    VehicleParts _parts;
    bool _released = false;
};

}  // namespace game
