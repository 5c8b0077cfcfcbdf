#pragma once
// One bike as its data file describes it: look, riding tuning, masses, geometry, suspension and
// the rider's lean targets. Built into a vehicle by VehicleBuilder.
#include <string>

#include <glm/glm.hpp>

namespace game {

struct VehicleLook {
    glm::vec3 frameColour{0.8f, 0.2f, 0.1f};
    glm::vec3 accentColour{0.1f, 0.1f, 0.1f};
    glm::vec3 riderColour{0.2f, 0.3f, 0.8f};
    glm::vec3 helmetColour{0.9f, 0.9f, 0.9f};
    std::string frameShape = "trail";  // "trail", "enduro", "motocross", "chopper", "sport"
    int trim = 0;  // 0 plain to 9 every extra: how finished the bike and the rider's kit look
};

// The values the bike controller takes from its template.
struct VehicleTuning {
    float speed = 60.0f;
    float groundedWeightFactor = 20.0f;
    float inAirRotationSpeed = 10.0f;
    float wheelieStrength = 15.0f;
    float leanSpeed = 2.0f;
};

struct VehicleMasses {
    float frame = 30.0f;
    float fork = 4.0f;
    float wheel = 5.0f;
    float rider = 25.0f;  // split over the ragdoll's parts
};

struct VehicleGeometry {
    float wheelbase = 1.35f;
    float wheelRadius = 0.33f;
    glm::vec3 frameSize{1.0f, 0.28f, 0.26f};
    float frameHeight = 0.82f;  // frame centre above the ground
};

struct VehicleSuspension {
    float frontTravel = 0.08f;
    float frontSpring = 6000.0f;
    float frontDamper = 250.0f;
    float rearSpring = 3000.0f;  // per radian at the swingarm pivot
    float rearDamper = 120.0f;
    float rearTravelDegrees = 12.0f;
};

struct VehicleLean {
    glm::vec3 back{-0.16f, -0.04f, 0.0f};
    glm::vec3 forward{0.12f, 0.0f, 0.0f};
    float hipSpring = 2500.0f;
    float hipDamper = 120.0f;
};

struct VehicleData {
    std::string file;
    std::string name;
    VehicleLook look;
    VehicleTuning tuning;
    VehicleMasses masses;
    VehicleGeometry geometry;
    VehicleSuspension suspension;
    VehicleLean lean;
    float wheelFriction = 1.2f;
};

}  // namespace game
