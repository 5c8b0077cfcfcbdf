#pragma once
// Watches a ride step by step and sums it up: distance, top speed, highest speed of any body,
// whether anything went NaN, whether a wheel ever ended below the terrain, whether the rider
// stayed on the bike.
#include <string>

#include "engine/physics/TerrainStripCollider.h"
#include "game/riding/vehicles/VehicleParts.h"

namespace game {

struct RideSummary {
    float distance = 0.0f;         // frame's travel along x from the start
    float topSpeed = 0.0f;         // frame's highest speed
    float highestBodySpeed = 0.0f; // any body of bike or rider
    bool sawNaN = false;
    bool wheelBelowTerrain = false;
    bool riderStayedOn = true;
    float maxJointStretch = 0.0f;  // largest gap seen at a rider's hinge (hands, feet, waist, neck, limbs)
    float mostNoseUpTurn = 0.0f;    // frame's furthest turn nose-up from the start, degrees, unwrapped
    float mostNoseDownTurn = 0.0f;  // the same nose-down, as a positive number
    std::string ToJson() const;
};

class RideMonitor {
public:
    RideMonitor(const VehicleParts& parts, const engine::TerrainStripCollider* terrain);
    void Sample();
    const RideSummary& summary() const { return _summary; }
    float turn() const;  // the frame's unwrapped angle since the start, degrees (nose-up positive)

private:
    float JointStretch() const;
    void SampleTurn();
    VehicleParts _parts;
    const engine::TerrainStripCollider* _terrain;
    float _startX = 0.0f;
    float _lastAngle = 0.0f;
    float _turn = 0.0f;  // unwrapped frame angle since the start
    RideSummary _summary;
};

}  // namespace game
