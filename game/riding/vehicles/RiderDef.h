#pragma once
// What a rider is built from: the shares of its mass, the sizes of its parts, the joints' ranges
// and springs, and where it meets the bike. The defaults are the rider every bike carries;
// RiderDef::For fills one from them with a bike's own mass, lean and mounts.
#include <string>

#include <glm/glm.hpp>

#include "game/riding/vehicles/VehicleData.h"

namespace game {

struct BikeMounts;

// One limb segment (both sides alike): its share of the rider's mass, its radius, and the range of
// the joint at its near end.
struct LimbDef {
    std::string name;
    float share = 0.05f;
    float radius = 0.05f;
    float lowerDegrees = -100.0f, upperDegrees = 100.0f;
};

struct RiderDef {
    float mass = 25.0f;
    // Share of the rider's mass per part (sums to 1 with both sides of every limb counted). The
    // limbs are heavier than a real body's: the hands and feet carry the rider on landings, and a
    // chain of joints stays stiff at the fixed step only when no part is much lighter than the
    // parts it joins.
    float headShare = 0.08f, torsoShare = 0.24f, hipsShare = 0.16f;
    LimbDef upperArm{"UpperArm", 0.06f, 0.05f, -100.0f, 100.0f};
    LimbDef lowerArm{"LowerArm", 0.05f, 0.045f, -120.0f, 120.0f};
    LimbDef upperLeg{"UpperLeg", 0.08f, 0.07f, -100.0f, 80.0f};
    LimbDef lowerLeg{"LowerLeg", 0.07f, 0.06f, -140.0f, 140.0f};
    float side = 0.15f;  // left and right limbs sit this far either side of the middle
    float headRadius = 0.13f, torsoRadius = 0.13f, hipsRadius = 0.13f;
    float partFriction = 0.8f;
    float angularDrag = 0.5f;
    // The waist and the neck: limited, sprung hinges.
    float waistLower = -30.0f, waistUpper = 40.0f, waistSpring = 250.0f;
    float neckLower = -30.0f, neckUpper = 30.0f, neckSpring = 10.0f;
    // Elbows bent so the arms reach this much further than the rest pose: the shoulders follow the
    // hips when the rider leans or sinks on a landing, and straight arms would pull the hands off
    // the bars.
    float armSlack = 0.22f;
    // While bound the limbs have no bodies: this share of their mass rides on the frame that the
    // hands and feet rest on, the rest on the torso (arms) and the hips (legs) they hang from.
    float limbWeightOnBike = 0.5f;
    VehicleLean lean;
    // Where the rider meets the bike, in the vehicle root's space.
    glm::vec3 seat{-0.27f, 0.96f, 0.0f};
    glm::vec3 handlebar{0.33f, 1.23f, 0.0f};
    glm::vec3 footPeg{-0.16f, 0.63f, 0.0f};

    static RiderDef For(const VehicleData& data, const BikeMounts& mounts);

    // The damper of a sprung rider joint. It stays well under the part's own inertia per step: a
    // damper that would stop the part within one step overshoots instead, and a light head then
    // flutters for ever.
    static float Damper(float spring, float partMass) {
        constexpr float kPartReach = 0.1f;  // rough radius of gyration of a rider part about its centre
        constexpr float kStep = 0.02f;      // the physics step the dampers are sized for
        float limit = 0.3f * partMass * kPartReach * kPartReach / kStep;
        return 0.1f * spring < limit ? 0.1f * spring : limit;
    }
};

}  // namespace game
