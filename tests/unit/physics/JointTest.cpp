#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/unit/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::ConfigurableJointMotion;

class JointTest : public PhysicsTest {
protected:
    // A kinematic anchor block with a box hanging beside it.
    void SetUp() override {
        PhysicsTest::SetUp();
        anchor = &Box("Anchor", {0, 5, 0}, {0.5f, 0.5f, 0.5f}, true);
        // A kinematic body is not moved by forces, so the block stays at (0, 5, 0) and positions
        // can be worked out from it.
        BodyOf(*anchor).SetIsKinematic(true);
        hanging = &Box("Hanging", {1, 5, 0}, {0.5f, 0.5f, 0.5f}, true);
    }
    engine::SceneObject* anchor = nullptr;
    engine::SceneObject* hanging = nullptr;
};

TEST_F(JointTest, AHingeKeepsItsAnchorTogetherAndTurnsAboutItsAxis) {
    auto& hinge = hanging->AddComponent<engine::HingeJoint>();
    hinge.SetConnectedBody(&BodyOf(*anchor));
    hinge.SetAnchor({-1, 0, 0});  // at the anchor block's centre
    hinge.SetAxis({0, 0, 1});
    Step(100);
    glm::vec3 p = hanging->transform().position();
    EXPECT_NEAR(glm::length(p - glm::vec3(0, 5, 0)), 1.0f, 0.01f);  // swung down on a 1 m arm
    // The distance alone would also hold for a box that had not moved. The height shows that it
    // swung, and z near 0 that it stayed in the plane across the axis.
    EXPECT_LT(p.y, 4.5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_TRUE(hinge.IsInWorld());
}

TEST_F(JointTest, HingeLimitsStopTheSwing) {
    auto& hinge = hanging->AddComponent<engine::HingeJoint>();
    hinge.SetConnectedBody(&BodyOf(*anchor));
    hinge.SetAnchor({-1, 0, 0});
    hinge.SetAxis({0, 0, 1});
    hinge.SetUseLimits(true);
    // Limits are in degrees. Gravity turns the box in the negative direction, so it comes to rest
    // on the -30 limit, at a height of 5 - sin 30° = 4.5.
    hinge.SetLimits({-30.0f, 60.0f});
    Step(100);
    EXPECT_NEAR(hinge.angle(), -30.0f, 2.0f);
    glm::vec3 p = hanging->transform().position();
    EXPECT_NEAR(p.y, 5.0f - std::sin(glm::radians(30.0f)), 0.03f);
}

TEST_F(JointTest, AConfigurableJointsTargetPositionDrivesTheBodyBySprings) {
    auto& joint = hanging->AddComponent<engine::ConfigurableJoint>();
    joint.SetConnectedBody(&BodyOf(*anchor));
    joint.SetXMotion(ConfigurableJointMotion::Limited);
    joint.SetYMotion(ConfigurableJointMotion::Limited);
    joint.SetLinearLimit(0.5f);
    joint.SetAngularXMotion(ConfigurableJointMotion::Locked);
    joint.SetAngularYMotion(ConfigurableJointMotion::Locked);
    joint.SetAngularZMotion(ConfigurableJointMotion::Locked);
    joint.SetZMotion(ConfigurableJointMotion::Locked);
    joint.SetXDrive({2000.0f, 100.0f});
    joint.SetYDrive({2000.0f, 100.0f});
    // Gravity would pull the box a little below the target, because a spring gives way under a
    // steady load.
    BodyOf(*hanging).SetUseGravity(false);
    Step(10);
    // The target is an offset from the starting pose (1, 5, 0): x becomes 1 - 0.3 = 0.7 and y
    // becomes 5 + 0.2 = 5.2.
    joint.SetTargetPosition({-0.3f, 0.2f, 0.0f});
    Step(100);
    glm::vec3 p = hanging->transform().position();
    EXPECT_NEAR(p.x, 0.7f, 0.02f);
    EXPECT_NEAR(p.y, 5.2f, 0.02f);
    EXPECT_NEAR(joint.currentOffset().x, -0.3f, 0.02f);
    // Beyond the limit the body stops at the limit.
    joint.SetTargetPosition({-2.0f, 0.0f, 0.0f});
    // The target lies 2 m away but the limit is 0.5 m, so the box stops at x = 1 - 0.5 = 0.5.
    Step(100);
    EXPECT_NEAR(hanging->transform().position().x, 0.5f, 0.03f);
}

TEST_F(JointTest, AHingeSpringHoldsItsTargetAngle) {
    auto& hinge = hanging->AddComponent<engine::HingeJoint>();
    hinge.SetConnectedBody(&BodyOf(*anchor));
    hinge.SetAnchor({-1, 0, 0});
    hinge.SetAxis({0, 0, 1});
    hinge.SetUseSpring(true);
    // The last value is the target angle in degrees. At 20 degrees the 1 m arm lifts the box to
    // about 5 + sin 20° = 5.34.
    hinge.SetSpring({300.0f, 30.0f, 20.0f});
    BodyOf(*hanging).SetUseGravity(false);
    Step(100);
    EXPECT_NEAR(hinge.angle(), 20.0f, 1.0f);
    EXPECT_GT(hanging->transform().position().y, 5.2f);  // positive turns counter-clockwise
}

TEST_F(JointTest, DestroyingAJointLetsTheBodyFall) {
    auto& hinge = hanging->AddComponent<engine::HingeJoint>();
    hinge.SetConnectedBody(&BodyOf(*anchor));
    hinge.SetAnchor({-1, 0, 0});
    hinge.SetAxis({0, 0, 1});
    hinge.SetUseLimits(true);
    // Equal limits leave the hinge no room to turn, so it holds the box level until it is
    // destroyed.
    hinge.SetLimits({0.0f, 0.0f});
    Step(20);
    EXPECT_NEAR(hanging->transform().position().y, 5.0f, 0.02f);
    engine::Destroy(hinge);
    Step(50);
    // On its 1 m arm the box could not get below a height of 4, so a height under 1 proves that it
    // is free.
    EXPECT_LT(hanging->transform().position().y, 1.0f);
}

TEST_F(JointTest, AJointWhoseBodyIsDestroyedIsDropped) {
    auto& hinge = hanging->AddComponent<engine::HingeJoint>();
    hinge.SetConnectedBody(&BodyOf(*anchor));
    hinge.SetAxis({0, 0, 1});
    Step(5);
    // The hinge belongs to the hanging box and outlives the block. It must leave the world and
    // report no connected body instead of keeping a pointer to the destroyed one.
    engine::Destroy(*anchor);
    Step(5);
    EXPECT_FALSE(hinge.IsInWorld());
    EXPECT_EQ(hinge.connectedBody(), nullptr);
}

// A hinge that shows its Bullet constraint, to count the rows it gives the solver.
struct CountedHinge : engine::HingeJoint {
    int SolverRows() {
        btTypedConstraint::btConstraintInfo1 info;
        constraint()->getInfo1(&info);
        return info.m_numConstraintRows;
    }
};

TEST_F(JointTest, AHingeBetweenSideViewBodiesLeavesTheirPlaneToThemUntilTheyLeaveIt) {
    using C = engine::RigidbodyConstraints;
    auto& body = BodyOf(*hanging);
    body.SetConstraints(C::FreezePositionZ | C::FreezeRotationX | C::FreezeRotationY);
    auto& hinge = hanging->AddComponent<CountedHinge>();
    hinge.SetConnectedBody(&BodyOf(*anchor));
    hinge.SetAnchor({-1, 0, 0});
    hinge.SetAxis({0, 0, 1});
    Step(50);
    EXPECT_EQ(hinge.SolverRows(), 2);  // the anchor held in the plane; nothing across it
    EXPECT_NEAR(glm::length(hanging->transform().position() - glm::vec3(0, 5, 0)), 1.0f, 0.01f);

    // Let out of the plane and pushed across it, the body is held by the joint alone.
    body.SetConstraints(C::None);
    EXPECT_EQ(hinge.SolverRows(), 5);
    body.AddForce({0, 0, 5}, engine::ForceMode::VelocityChange);
    body.AddTorque({3, 2, 0}, engine::ForceMode::VelocityChange);
    Step(50);
    glm::vec3 p = hanging->transform().position();
    EXPECT_NEAR(p.z, 0.0f, 0.02f);
    EXPECT_NEAR(glm::length(p - glm::vec3(0, 5, 0)), 1.0f, 0.02f);
    // Held in the plane again: the rows across it are left out again.
    body.SetConstraints(C::FreezePositionZ | C::FreezeRotationX | C::FreezeRotationY);
    EXPECT_EQ(hinge.SolverRows(), 2);
}

}  // namespace
}  // namespace physics_test
