// Scripted rides with the stand-in driver: the feel the bikes must have.
#include <cmath>

#include "tests/unit/physics/RideFixture.h"

namespace physics_test {
namespace {

// Frame angle as a continuous value (no wrap at 360), sampled every step.
class AngleTracker {
public:
    void Sample(float degrees) {
        if (_first) {
            _last = degrees;
            _first = false;
        }
        // Takes the shortest way between two samples, which holds as long as the frame turns less
        // than 180 degrees per sample. From 350 to 10: 10 - 350 + 540 = 200, less 180 gives +20;
        // from 10 to 350 gives -20. Adding 540 rather than 180 keeps the fmod argument positive
        // for inputs in [0, 360).
        float d = std::fmod(degrees - _last + 540.0f, 360.0f) - 180.0f;
        _total += d;
        _last = degrees;
        _max = std::max(_max, _total);
    }
    float total() const { return _total; }
    float max() const { return _max; }

private:
    // The first sample only sets the reference, so total and max count from there and not from
    // zero degrees.
    bool _first = true;
    float _last = 0, _total = 0, _max = 0;
};

class EveryBike : public RideTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryBike, StandsStillOnFlatGroundForTenSeconds) {
    Ride(GetParam(), "flat");
    RideFor(3.0f);  // settle on the springs
    glm::vec3 settled = parts.body->position();
    float settledAngle = FrameAngle();
    float fastest = 0.0f;
    // 500 single steps make the ten seconds; the speed is read after every one, so a brief twitch
    // cannot hide between samples.
    for (int i = 0; i < 500; ++i) {
        RideFor(0.02f);
        for (auto& body : parts.BikeBodies()) fastest = std::max(fastest, glm::length(body->velocity()));
        fastest = std::max(fastest, glm::length(parts.rider.hips->velocity()));
    }
    EXPECT_LT(glm::length(parts.body->position() - settled), 0.02f);  // no drift
    // The angle wraps at 360, so a plain difference between 359.9 and 0.1 would read 359.8. The
    // remainder gives 0.2.
    EXPECT_LT(std::abs(std::remainder(FrameAngle() - settledAngle, 360.0f)), 0.5f);
    EXPECT_LT(fastest, 0.05f);  // no jitter
    EXPECT_TRUE(monitor->summary().riderStayedOn);
    EXPECT_LT(monitor->summary().maxJointStretch, 0.01f);
}

// Range leaves out its end, so this runs bikes 0 to 9.
INSTANTIATE_TEST_SUITE_P(Bikes, EveryBike, ::testing::Range(0, 10));

TEST_F(RideTest, ThrottleOnFlatGroundIsBrisk) {
    Ride(0, "flat");
    RideFor(0.5f);
    driver->accelerate = true;
    RideFor(3.0f);
    EXPECT_GT(FrameSpeed(), 12.0f);
    RideFor(5.0f);
    EXPECT_FALSE(monitor->summary().wheelBelowTerrain);
    EXPECT_TRUE(monitor->summary().riderStayedOn);
    EXPECT_LT(monitor->summary().maxJointStretch, 0.05f);
}

TEST_F(RideTest, ClimbsATwentyFiveDegreeRamp) {
    Ride(0, "ramp25");
    driver->accelerate = true;
    // The rider keeps the nose down on the climb, as a player would.
    for (int i = 0; i < 600; ++i) {
        // Maps the angle to [-180, 180]. Otherwise a nose 10 degrees down would read 350, pass the
        // test below and be pushed down further.
        float angle = std::remainder(FrameAngle(), 360.0f);
        driver->right = angle > 32.0f;
        RideFor(0.02f);
    }
    EXPECT_GT(parts.body->position().x, 65.0f);  // over the top of the 40 m climb
    EXPECT_GT(parts.body->position().y, 18.0f);
    EXPECT_TRUE(monitor->summary().riderStayedOn);
}

TEST_F(RideTest, LeaningBackWithThrottleLiftsTheFront) {
    Ride(0, "flat");
    RideFor(0.5f);
    driver->accelerate = true;
    driver->left = true;
    AngleTracker angle;
    for (int i = 0; i < 100; ++i) {
        RideFor(0.02f);
        angle.Sample(FrameAngle());
    }
    EXPECT_GT(angle.max(), 15.0f);  // nose up: a wheelie
}

TEST_F(RideTest, LeaningBackInTheAirTurnsTheNoseUp) {
    // A start other than zero replaces the track's own start position. From 8 m up, the 0.6 s of
    // this test drop the bike by less than 2 m, so the ground has no part in the turn.
    Ride(0, "flat", {2.0f, 8.0f, 0.0f});
    RideFor(0.1f);
    ASSERT_TRUE(driver->inAir());
    driver->left = true;
    AngleTracker angle;
    for (int i = 0; i < 25; ++i) {
        RideFor(0.02f);
        angle.Sample(FrameAngle());
    }
    EXPECT_GT(angle.total(), 20.0f);
    EXPECT_GT(parts.body->angularVelocity().z, 1.0f);
}

TEST_F(RideTest, WheelsDoNotTunnelAtTopSpeedOverBumps) {
    // Bike 9 is the last of the range, and the data tests require the speed tuning never to fall
    // from one bike to the next.
    Ride(9, "bumps");
    driver->accelerate = true;
    RideFor(15.0f);
    EXPECT_FALSE(monitor->summary().wheelBelowTerrain);
    EXPECT_FALSE(monitor->summary().sawNaN);
    EXPECT_GT(monitor->summary().distance, 100.0f);
}

TEST_F(RideTest, WithTheJointsRemovedTheRiderFallsLoose) {
    Ride(0, "flat");
    RideFor(1.0f);
    driver->ReleaseRider();
    RideFor(3.0f);
    EXPECT_FALSE(parts.hips.IsLive());
    EXPECT_FALSE(parts.leftHand.IsLive());
    EXPECT_LT(parts.rider.head->transform().position().y, 0.6f);  // the head came down to the ground
    EXPECT_FALSE(monitor->summary().sawNaN);
}

}  // namespace
}  // namespace physics_test
