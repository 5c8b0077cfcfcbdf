// The rider's two rigs: bound, only the hips and torso are bodies and the limbs are posed between
// shoulders and bars, hips and pegs; let go, every part is a body again, moving on as it moved.
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/HingeJoint.h"
#include "game/riding/vehicles/RiderRig.h"
#include "game/riding/vehicles/VehicleTemplateFactory.h"
#include "tests/unit/physics/RideFixture.h"

namespace physics_test {
namespace {

float TotalMass(const game::VehicleParts& parts) {
    float total = 0.0f;
    for (auto& body : parts.AllBodies()) total += body ? body->mass() : 0.0f;
    return total;
}

int RiderBodies(const game::VehicleParts& parts) {
    int count = 0;
    for (auto& body : parts.rider.All()) count += body ? 1 : 0;
    return count;
}

int HingesInWorld(const game::VehicleParts& parts) {
    int count = 0;
    for (auto& body : parts.rider.All())
        if (body)
            for (auto* hinge : body->gameObject().GetComponents<engine::HingeJoint>()) count += hinge->IsInWorld() ? 1 : 0;
    return count;
}

// Where a limb segment's far end is: its local x runs along it.
glm::vec3 FarEnd(const engine::SceneObject& segment, float length) {
    return segment.transform().TransformPoint({0.5f * length, 0.0f, 0.0f});
}

TEST_F(RideTest, ABoundRiderIsTwoBodiesWithItsLimbsPosedOnTheBarsAndPegs) {
    Ride(0, "bumps");
    driver->accelerate = true;
    RideFor(2.0f);
    EXPECT_EQ(parts.rider.All().size(), 11u);  // one entry per part, bodies or not
    ASSERT_EQ(RiderBodies(parts), 2);          // hips and torso
    EXPECT_EQ(HingesInWorld(parts), 1);       // the waist
    auto* rig = parts.riderRoot->GetComponent<game::RiderRig>();
    ASSERT_TRUE(rig);
    rig->PoseLimbs();
    for (const auto& limb : rig->limbs()) {
        glm::vec3 end = parts.body->transform().TransformPoint(limb.endPoint);
        EXPECT_LT(glm::length(FarEnd(*limb.lower, limb.lowerLength) - end), 0.01f) << limb.lower->name();
        glm::vec3 root = limb.root->transform().TransformPoint(limb.rootPoint);
        glm::vec3 upperStart = limb.upper->transform().TransformPoint({-0.5f * limb.upperLength, 0, 0});
        EXPECT_LT(glm::length(upperStart - root), 0.001f) << limb.upper->name();
    }
}

TEST_F(RideTest, LettingTheRiderGoGivesEveryPartItsBodyMovingAsTheBikeDid) {
    Ride(0, "flat");
    driver->accelerate = true;
    RideFor(3.0f);
    const float massBefore = TotalMass(parts);
    const glm::vec3 speed = parts.body->velocity();
    ASSERT_GT(speed.x, 8.0f);
    driver->ReleaseRider();
    RideFor(0.02f);
    ASSERT_EQ(RiderBodies(parts), 11);
    EXPECT_EQ(HingesInWorld(parts), 10);  // waist, neck, shoulders, elbows, hips, knees
    EXPECT_NEAR(TotalMass(parts), massBefore, 0.01f);
    EXPECT_NEAR(parts.body->mass(), game::VehicleTemplateFactory::Data(0).masses.frame, 0.01f);
    for (auto& part : parts.rider.All())
        EXPECT_LT(glm::length(part->velocity() - speed), 2.5f) << part->gameObject().name();
    RideFor(2.0f);
    EXPECT_FALSE(monitor->summary().sawNaN);
    EXPECT_LT(monitor->summary().maxJointStretch, 0.25f);  // tumbling at speed, the ragdoll holds together
}

}  // namespace
}  // namespace physics_test
