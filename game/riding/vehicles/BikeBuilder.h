#pragma once
// Builds the bike itself: frame, rear fork on a sprung pivot, front fork on a sprung slider and
// two wheels on free hinges, all in the vehicle root's local space.
#include "engine/core/Transform.h"
#include "game/riding/vehicles/VehicleData.h"
#include "game/riding/vehicles/VehicleParts.h"

namespace game {

// Points of the bike that the rider is bound to, and where its parts meet, in the root's space.
struct BikeMounts {
    glm::vec3 handlebar;
    glm::vec3 footPeg;
    glm::vec3 seat;
    glm::vec3 steeringHead, swingPivot, frontAxle, rearAxle;
};

class BikeBuilder {
public:
    static BikeMounts Build(const VehicleData& data, engine::Transform& root, VehicleParts& parts);
};

}  // namespace game
