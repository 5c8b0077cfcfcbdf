#pragma once
// A stand-in rider for tests and the ride command: it drives the bike with exactly the bike
// controller's torques and forces (drive impulse, brake lock, lean torques, wheelie force, hip
// target, ground probe, the dirt spray while driving on the ground), from four switches instead of
// the player's input.
#include "engine/core/Component.h"
#include "game/riding/vehicles/VehicleParts.h"

namespace game {

class RideDriver : public engine::Component {
public:
    bool accelerate = false, brake = false, left = false, right = false;
    float accelerometerX = 0.0f;  // a level device: no wheelie force

    void Bind(const VehicleParts& parts) { _parts = parts; }
    const VehicleParts& parts() const { return _parts; }
    bool onGround() const { return _onGround; }
    bool inAir() const { return _inAir; }
    bool released() const { return _released; }

    // Lets the rider go: joints removed, bike and rider collide again, locks cleared.
    void ReleaseRider();

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void Probe();
    void SprayDirt(bool spraying);
    VehicleParts _parts;
    bool _onGround = false;
    bool _inAir = true;
    bool _released = false;
};

}  // namespace game
