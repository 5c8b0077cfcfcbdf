// The hard rides: landings from a height, back and front flips off the jump, the rider let go.
#include <cmath>

#include "game/riding/vehicles/RideInput.h"
#include "game/riding/vehicles/RiderPlaneLock.h"
#include "tests/unit/physics/RideFixture.h"

namespace physics_test {
namespace {

// The flip rule the bike controller scores by: armed while the frame is upside down (210-220
// degrees), a back flip once past 320, a front flip once below 30.
struct FlipCounter {
    bool armed = false;
    int back = 0, front = 0;
    void Sample(float z) {
        if (z > 210 && z < 220) armed = true;
        if (z > 320 && armed) {
            armed = false;
            ++back;
        }
        if (z < 30 && armed) {
            armed = false;
            ++front;
        }
    }
};

class EveryBikeLanding : public RideTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryBikeLanding, AFiveMetreDropLandsWithoutStretchingTheJoints) {
    Ride(GetParam(), "drop5");
    driver->brake = true;  // so it comes to rest where it lands
    RideFor(6.0f);         // a second of falling, five to settle
    const auto& s = monitor->summary();
    EXPECT_LT(s.maxJointStretch, 0.04f);
    EXPECT_LT(s.highestBodySpeed, 12.0f);  // the fall itself reaches 9.9 m/s: nothing flung
    EXPECT_FALSE(s.sawNaN);
    EXPECT_FALSE(s.wheelBelowTerrain);
    EXPECT_TRUE(s.riderStayedOn);
    EXPECT_LT(std::abs(std::remainder(FrameAngle(), 360.0f)), 20.0f);  // back on its wheels
    // Settled: no jitter left once it has come to rest.
    float fastest = 0.0f;
    for (int i = 0; i < 25; ++i) {
        RideFor(0.02f);
        for (auto& body : parts.AllBodies())
            if (body) fastest = std::max(fastest, glm::length(body->velocity()));
    }
    EXPECT_LT(fastest, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Bikes, EveryBikeLanding, ::testing::Range(0, 10));

struct FlipCase {
    int vehicle;
    const char* pattern;
};

class FlipOffTheJump : public RideTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlipOffTheJump, TheInAirLeanTurnsAFullFlipAndTheBikeRidesOn) {
    const FlipCase& c = GetParam();
    bool back = std::string(c.pattern) == "backflip";
    Ride(c.vehicle, "jump");
    game::RideInput input(c.pattern, 1u, terrain);
    FlipCounter flips;
    int steps = static_cast<int>(8.0f / engine::Time::fixedDeltaTime);
    for (int i = 0; i < steps; ++i) {
        input.Apply(i, *driver, *monitor);
        RideFor(0.02f);
        flips.Sample(FrameAngle());
    }
    EXPECT_EQ(flips.back, back ? 1 : 0);
    EXPECT_EQ(flips.front, back ? 0 : 1);
    const auto& s = monitor->summary();
    EXPECT_GE(back ? s.mostNoseUpTurn : s.mostNoseDownTurn, 330.0f);
    EXPECT_TRUE(s.riderStayedOn);
    EXPECT_FALSE(s.sawNaN);
    EXPECT_FALSE(s.wheelBelowTerrain);
    EXPECT_LT(s.highestBodySpeed, 40.0f);
    EXPECT_LT(std::abs(std::remainder(FrameAngle(), 360.0f)), 30.0f);  // landed on its wheels
    EXPECT_GT(parts.body->position().x, 60.0f);                        // and rode away from the landing
}

INSTANTIATE_TEST_SUITE_P(Bikes, FlipOffTheJump,
                         ::testing::Values(FlipCase{0, "backflip"}, FlipCase{0, "frontflip"},
                                           FlipCase{4, "backflip"}, FlipCase{4, "frontflip"},
                                           FlipCase{9, "backflip"}, FlipCase{9, "frontflip"}),
                         [](const auto& info) {
                             return std::string(info.param.pattern) + std::to_string(info.param.vehicle);
                         });

TEST_F(RideTest, TheRiderKeepsToThePlaneUntilTheBikeLetsGoOfIt) {
    Ride(0, "flat");
    RideFor(0.5f);
    auto planar = engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotationX |
                  engine::RigidbodyConstraints::FreezeRotationY;
    for (auto& part : parts.rider.All()) {
        if (part) {
            EXPECT_EQ(part->constraints(), planar);
        }
    }
    // The 2D camera mode keeps the bike's locks after a crash: the rider then stays in the plane.
    engine::Destroy(*parts.hips);
    RideFor(0.5f);
    for (auto& part : parts.rider.All()) {
        ASSERT_TRUE(part);  // let go, every part is a body
        EXPECT_EQ(part->constraints(), planar);
    }
    parts.body->SetConstraints(engine::RigidbodyConstraints::None);
    RideFor(0.1f);
    for (auto& part : parts.rider.All()) EXPECT_EQ(part->constraints(), engine::RigidbodyConstraints::None);
}

}  // namespace
}  // namespace physics_test
