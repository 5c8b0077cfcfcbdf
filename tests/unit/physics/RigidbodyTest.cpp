/*
 * Checks how a rigidbody answers forces, torques, constraints, kinematic mode and teleports,
 * against values worked out from mass, inertia and the 0.02 s step. Most tests take one step
 * before acting, so that the body is in the simulation, then apply the change and step again to
 * let it show. Gravity is switched off where it would blur the figure being measured, and left on
 * where holding against it or falling is the point.
 */
#include <cmath>

#include "engine/physics/Physics.h"
#include "tests/unit/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::RigidbodyConstraints;

struct ModeCase {
    ForceMode mode;
    float expectedSpeed;  // after one step, for 4 units on a 2 kg body
};

// Both parameterized tests share one table of linear speeds; the torque test converts the entries
// it needs.
class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModeTest, ForceChangesVelocityAsItsModeSays) {
    auto& ball = Sphere("Ball", {0, 5, 0}, 0.5f, 2.0f);
    auto& body = BodyOf(ball);
    body.SetUseGravity(false);
    Step();  // into the world
    body.AddForce({4, 0, 0}, GetParam().mode);
    Step();
    EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-4f);
    EXPECT_NEAR(body.velocity().y, 0.0f, 1e-6f);
}

TEST_P(ForceModeTest, TorqueChangesAngularVelocityAsItsModeSays) {
    // Solid sphere: I = 2/5 m r^2 = 0.2 for m = 2, r = 0.5, so "per mass" reads "per inertia".
    auto& ball = Sphere("Ball", {0, 5, 0}, 0.5f, 2.0f);
    auto& body = BodyOf(ball);
    body.SetUseGravity(false);
    body.SetAngularDrag(0.0f);
    // With the default cap of 7 rad/s the impulse case, which should reach 20, would be clamped.
    // The drag is zero for a similar reason: it would shave the expected value.
    body.SetMaxAngularVelocity(1000.0f);
    Step();
    body.AddTorque({0, 0, 4}, GetParam().mode);
    Step();
    float expected = GetParam().expectedSpeed;
    // The table divides by the mass of 2, while turning divides by the inertia of 0.2, so these
    // two modes are scaled by 10: Force goes from 0.04 to 0.4 and Impulse from 2 to 20. The other
    // two modes ignore mass and inertia, so their entries stand.
    if (GetParam().mode == ForceMode::Force || GetParam().mode == ForceMode::Impulse) expected *= 2.0f / 0.2f;
    EXPECT_NEAR(body.angularVelocity().z, expected, 1e-3f * std::max(1.0f, expected));
}

// Force and Acceleration act over the step and carry the 0.02 factor; Impulse and VelocityChange
// apply at once. Force and Impulse divide by the 2 kg. The results are 0.04, 0.08, 2 and 4.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ModeCase{ForceMode::Force, 4.0f / 2.0f * 0.02f},
                                           ModeCase{ForceMode::Acceleration, 4.0f * 0.02f},
                                           ModeCase{ForceMode::Impulse, 4.0f / 2.0f},
                                           ModeCase{ForceMode::VelocityChange, 4.0f}));

TEST_F(PhysicsTest, ForceAtAPointAlsoTurnsTheBody) {
    auto& box = Box("Box", {0, 5, 0}, {1, 1, 1}, true);
    auto& body = BodyOf(box);
    body.SetUseGravity(false);
    Step();
    // The point is the middle of the right face, 0.5 from the centre, so the impulse of 10 also
    // brings an angular impulse of 0.5 * 10 = 5 about z.
    body.AddForceAtPosition({0, 10, 0}, {0.5f, 5, 0}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(body.velocity().y, 10.0f, 1e-3f);
    EXPECT_GT(body.angularVelocity().z, 0.1f);  // pushed up on its right: nose up
}

TEST_F(PhysicsTest, PositionAndRotationConstraintsHold) {
    auto& box = Box("Box", {0, 5, 0}, {1, 1, 1}, true);
    auto& body = BodyOf(box);
    body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationZ);
    Step();
    body.AddForce({3, 0, 0}, ForceMode::VelocityChange);
    body.AddTorque({0, 0, 50}, ForceMode::Impulse);
    // Rotation about x is not frozen, so this turn must survive while the one about z is
    // swallowed. That shows the lock works per axis.
    body.AddTorque({5, 0, 0}, ForceMode::VelocityChange);
    Step(25);
    EXPECT_FLOAT_EQ(box.transform().position().y, 5.0f);  // gravity did not move it
    EXPECT_GT(box.transform().position().x, 1.0f);
    EXPECT_FLOAT_EQ(body.angularVelocity().z, 0.0f);
    EXPECT_GT(std::abs(body.angularVelocity().x), 1.0f);
}

TEST_F(PhysicsTest, FreezeRotationLocksAllTurningAndLeavesConstraintsAlone) {
    auto& ball = Sphere("Ball", {0, 5, 0});
    auto& body = BodyOf(ball);
    body.SetUseGravity(false);
    body.SetConstraints(RigidbodyConstraints::FreezePositionZ);
    Step();
    body.SetAngularVelocity({0, 0, 5});
    // The flag must stop a spin already under way, and it is kept apart from the constraint mask:
    // clearing it has to leave FreezePositionZ as it was and let the body turn again.
    body.SetFreezeRotation(true);
    Step(5);
    EXPECT_EQ(body.angularVelocity(), glm::vec3(0.0f));
    body.SetFreezeRotation(false);
    EXPECT_EQ(body.constraints(), RigidbodyConstraints::FreezePositionZ);
    body.AddTorque({0, 0, 1}, ForceMode::VelocityChange);
    Step();
    EXPECT_GT(body.angularVelocity().z, 0.5f);
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreForcesAndGravityAndFollowTheirTransform) {
    auto& box = Box("Platform", {0, 5, 0}, {2, 0.2f, 2}, true);
    auto& body = BodyOf(box);
    body.SetIsKinematic(true);
    Step();
    body.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Step(10);
    EXPECT_FLOAT_EQ(box.transform().position().y, 5.0f);
    box.transform().SetPosition({1, 5, 0});
    Step();
    EXPECT_FLOAT_EQ(body.position().x, 1.0f);
    // Moving 1 m within one step of 0.02 s reads as 50 m/s.
    EXPECT_NEAR(body.velocity().x, 1.0f / 0.02f, 1e-2f);  // scripted motion shows as velocity
    body.SetIsKinematic(false);
    Step(10);
    EXPECT_LT(box.transform().position().y, 5.0f);  // falls again once simulated
}

TEST_F(PhysicsTest, MaxAngularVelocityClampsEveryStep) {
    auto& ball = Sphere("Ball", {0, 5, 0});
    auto& body = BodyOf(ball);
    body.SetUseGravity(false);
    body.SetAngularDrag(0.0f);
    EXPECT_FLOAT_EQ(body.maxAngularVelocity(), 7.0f);
    Step();
    // The inertia is 0.4 * 1 * 0.25 = 0.1, so this impulse alone would give 10000 rad/s, far
    // beyond either cap. The result is therefore the cap itself, first 7 and then 60.
    body.AddTorque({0, 0, 1000}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(glm::length(body.angularVelocity()), 7.0f, 1e-3f);
    body.SetMaxAngularVelocity(60.0f);
    body.AddTorque({0, 0, 1000}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(glm::length(body.angularVelocity()), 60.0f, 1e-2f);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    auto& ball = Sphere("Ball", {0, 5, 0});
    auto& body = BodyOf(ball);
    body.SetUseGravity(false);
    Step();
    body.SetVelocity({2, 0, 0});
    Step();
    ball.transform().SetPosition({100, 50, 0});
    Step();
    // The step after the teleport still moves the ball by 2 * 0.02 = 0.04, counted from the new
    // place.
    EXPECT_NEAR(ball.transform().position().x, 100.0f + 2.0f * 0.02f, 1e-4f);
    EXPECT_NEAR(ball.transform().position().y, 50.0f, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-5f);
    // A teleport is not smeared across the frame in between.
    EXPECT_GT(body.InterpolatedPosition(0.0f).x, 99.0f);
}

TEST_F(PhysicsTest, ABodyComesToRestOnATerrainStrip) {
    Ground({{-20, 0}, {20, 0}});
    auto& ball = Sphere("Ball", {0, 2, 0});
    Step(150);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(BodyOf(ball).velocity()), 0.05f);
}

TEST_F(PhysicsTest, AFastBodyDoesNotTunnelThroughTheTerrain) {
    Ground({{-20, 0}, {0, 0}, {20, 0}});
    auto& ball = Sphere("Ball", {0, 3, 0}, 0.3f);
    Step();
    // At 120 m/s the ball covers 2.4 m per step, four times its diameter of 0.6, so checking only
    // the end positions could miss the strip. The sideways 5 m/s takes it about 3 m in 30 steps,
    // well within the strip's length.
    BodyOf(ball).SetVelocity({5, -120, 0});
    Step(30);
    EXPECT_GT(ball.transform().position().y, 0.0f);
}

}  // namespace
}  // namespace physics_test
