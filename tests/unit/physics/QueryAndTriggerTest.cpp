#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "tests/unit/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::LayerMask;
using engine::Physics;
using engine::RaycastHit;

TEST_F(PhysicsTest, RaycastReportsTheNearestColliderWithItsTagAndSkipsOneItStartsIn) {
    // The ground lies at y = 0 and the wheel's centre sits one radius above it, so the wheel just
    // touches the strip and the downward distance equals the radius, 0.35.
    Ground({{-10, 0}, {10, 0}});
    auto& wheel = Sphere("Wheel", {0, 0.35f, 0}, 0.35f);
    Step();
    RaycastHit hit;
    // From the wheel's centre down: the wheel itself is skipped, the ground is 0.35 below.
    ASSERT_TRUE(Physics::Raycast(wheel.transform().position(), {0, -1, 0}, hit, 0.4f));
    EXPECT_TRUE(hit.collider->gameObject().CompareTag("Ground"));
    EXPECT_NEAR(hit.distance, 0.35f, 0.01f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // The same ray cut to 0.3 ends 0.05 short of the ground, so a hit here would mean the length
    // limit is not kept or the wheel reports itself.
    EXPECT_FALSE(Physics::Raycast(wheel.transform().position(), {0, -1, 0}, hit, 0.3f));
    // From above, the wheel is the first thing hit, and the hit knows its body.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(&hit.collider->gameObject(), &wheel);
    EXPECT_EQ(hit.rigidbody(), wheel.GetComponent<engine::Rigidbody>());
    // The wheel's top is its centre height plus its radius: 0.35 + 0.35 = 0.7.
    EXPECT_NEAR(hit.point.y, 0.7f, 0.01f);
}

TEST_F(PhysicsTest, AStaticColliderFollowsWhateverMovesItsParents) {
    auto& crane = engine::SceneObject::Create("Crane");
    auto& arm = engine::SceneObject::Create("Arm", &crane.transform());
    auto& crate = Box("Crate", {0, 1, 0}, {1, 1, 1}, false);
    crate.transform().SetParent(&arm.transform());
    RaycastHit hit;
    auto topAt = [&](float x) { return Physics::Raycast({x, 5, 0}, {0, -1, 0}, hit) ? hit.point.y : -1.0f; };
    Step();
    EXPECT_NEAR(topAt(0), 1.5f, 0.01f);
    Step(3);  // nothing moved: still there
    EXPECT_NEAR(topAt(0), 1.5f, 0.01f);
    crane.transform().SetPosition({5, 0, 0});  // the grandparent moves
    Step();
    EXPECT_EQ(topAt(0), -1.0f);
    EXPECT_NEAR(topAt(5), 1.5f, 0.01f);
    arm.transform().SetLocalPosition({0, 2, 0});  // then the parent, locally
    Step();
    EXPECT_NEAR(topAt(5), 3.5f, 0.01f);
    crate.transform().SetParent(nullptr, false);  // and off the chain: its local pose is its world pose
    Step();
    EXPECT_NEAR(topAt(0), 1.5f, 0.01f);
}

// Four targets are stacked under one ray from y = 10: the ignored box spans 2.5 to 3.5, the zone
// 1.5 to 2.5, the arm 0.9 to 1.1, and the ground is at 0. The queries drop the topmost remaining
// target one at a time, so the name that comes back shows which filter worked. No step is taken
// first, so queries have to see new colliders and changed layers straight away.
TEST_F(PhysicsTest, RaycastFollowsLayerMasksAndTriggerSetting) {
    Ground({{-10, 0}, {10, 0}});
    auto& ignored = Box("Ignored", {0, 3, 0}, {1, 1, 1}, false);
    ignored.SetLayer(LayerMask::IgnoreRaycast);
    auto& trigger = Box("Zone", {0, 2, 0}, {1, 1, 1}, false);
    trigger.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto& ragdoll = Box("Arm", {0, 1, 0}, {1, 0.2f, 1}, false);
    ragdoll.SetLayer(LayerMask::NameToLayer("Ragdoll"));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Zone");  // triggers count, "Ignore Raycast" does not
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100.0f, LayerMask::DefaultRaycastLayers,
                                 engine::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "Arm");
    // Clearing the one layer bit keeps the rest of the default mask, so the arm is passed over and
    // the ray goes on to the ground.
    int notRagdoll = LayerMask::DefaultRaycastLayers & ~LayerMask::GetMask({"Ragdoll"});
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100.0f, notRagdoll, engine::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, 0, 0}, hit));  // no direction, no hit
}

TEST_F(PhysicsTest, LayerNamesMapBothWays) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    int motorcycle = LayerMask::NameToLayer("Motorcycle");
    int ragdoll = LayerMask::NameToLayer("Ragdoll");
    // The game's own layers must sit at index 8 or higher and be distinct, or masks and matrix
    // entries for one would also affect another.
    EXPECT_GE(motorcycle, 8);
    EXPECT_GE(ragdoll, 8);
    EXPECT_NE(motorcycle, ragdoll);
    EXPECT_EQ(LayerMask::LayerToName(motorcycle), "Motorcycle");
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

// The zone spans x 4.5 to 5.5 and the ball's radius is 0.25, so they overlap while the ball's
// centre is between 4.25 and 5.75. Comparing the whole event list catches repeated callbacks as
// well as missing ones. The zone has no body of its own, yet its probe must be told too.
TEST_F(PhysicsTest, TriggerEnterAndExitReachBothSidesOnceEach) {
    auto& zone = Box("Zone", {5, 0, 0}, {1, 4, 4}, false);
    zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto& zoneProbe = zone.AddComponent<TriggerProbe>();
    auto& ball = Sphere("Ball", {0, 0, 0}, 0.25f);
    auto& ballProbe = ball.AddComponent<TriggerProbe>();
    BodyOf(ball).SetUseGravity(false);
    Step();
    BodyOf(ball).SetVelocity({5, 0, 0});
    Step(100);  // 10 m: through the zone and out
    EXPECT_EQ(zoneProbe.events, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
    EXPECT_EQ(ballProbe.events, (std::vector<std::string>{"enter:Zone", "exit:Zone"}));
}

TEST_F(PhysicsTest, ABodysTriggerMovesWithItAndMeetsStaticTriggers) {
    // The rider's body trigger: a trigger collider on a moving body, touching a finish trigger.
    auto& finish = Box("Finish", {4, 0, 0}, {0.5f, 4, 4}, false);
    finish.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto& rider = Sphere("Rider", {0, 0, 0}, 0.25f);
    auto& sensor = rider.AddComponent<engine::CapsuleCollider>();
    sensor.SetIsTrigger(true);
    auto& probe = rider.AddComponent<TriggerProbe>();
    BodyOf(rider).SetUseGravity(false);
    Step();
    BodyOf(rider).SetVelocity({5, 0, 0});
    // 40 steps of 0.02 s at 5 m/s carry the rider about 4 m, to the middle of the finish. Only the
    // first event is compared, because both the sphere and the capsule belong to the rider and may
    // meet the trigger.
    Step(40);
    ASSERT_FALSE(probe.events.empty());
    EXPECT_EQ(probe.events.front(), "enter:Finish");
    EXPECT_EQ(sensor.attachedRigidbody(), &BodyOf(rider));
}

TEST_F(PhysicsTest, TheLayerMatrixSwitchesCollisionsAtRunTime) {
    int motorcycle = LayerMask::NameToLayer("Motorcycle");
    int ragdoll = LayerMask::NameToLayer("Ragdoll");
    auto& floor = Box("Frame", {0, 0, 0}, {4, 0.5f, 4}, true);
    floor.SetLayer(motorcycle);
    // Kinematic, so the frame stays in place as a platform instead of falling along with the limb.
    BodyOf(floor).SetIsKinematic(true);
    auto& limb = Box("Limb", {0, 1, 0}, {0.5f, 0.5f, 0.5f}, true);
    limb.SetLayer(ragdoll);
    Physics::IgnoreLayerCollision(motorcycle, ragdoll, true);
    // Reads the pair in the opposite order to the one it was set in: the matrix has to be
    // symmetric.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(ragdoll, motorcycle));
    Step(40);
    EXPECT_LT(limb.transform().position().y, -1.0f);  // fell through the frame
    limb.transform().SetPosition({0, 1, 0});
    // Moving the transform keeps the velocity, so without this the limb would start again with the
    // speed of its 0.8 s fall.
    BodyOf(limb).SetVelocity({0, 0, 0});
    Physics::IgnoreLayerCollision(motorcycle, ragdoll, false);
    Step(50);
    // The frame's top is at 0.25 and the limb's half height is 0.25, which puts its centre at 0.5.
    EXPECT_NEAR(limb.transform().position().y, 0.5f, 0.03f);  // rests on it
}

TEST_F(PhysicsTest, IgnoringAPairStopsItsContactsOnly) {
    Ground({{-10, 0}, {10, 0}});
    auto& a = Sphere("A", {-2, 1, 0});
    auto& b = Sphere("B", {2, 1, 0});
    // The call names two colliders, not layers, so B, on the same ground, must still land at its
    // radius of 0.5.
    Physics::IgnoreCollision(*a.GetComponent<engine::Collider>(), *engine::FindFirstObjectOfType<engine::TerrainStripCollider>());
    Step(60);
    EXPECT_LT(a.transform().position().y, -1.0f);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.03f);
}

// Ignored pairs are refused in the broad phase, so changing a pair that already overlaps has to
// take effect at once, both ways.
TEST_F(PhysicsTest, IgnoringAPairTakesEffectWhileItOverlaps) {
    // The floor's top is at 0 and it is 5 m thick. After ten steps the sinking ball is only about
    // 0.2 m in, with its centre still above the surface, so the contact can push it back up.
    auto& floor = Box("Floor", {0, -2.5f, 0}, {10, 5, 10}, false);
    auto& resting = Sphere("Resting", {-2, 0.5f, 0});
    auto& sinking = Sphere("Sinking", {2, 0.5f, 0});
    auto& floorCollider = *floor.GetComponent<engine::Collider>();
    Physics::IgnoreCollision(*sinking.GetComponent<engine::Collider>(), floorCollider);
    Step(10);
    ASSERT_LT(sinking.transform().position().y, 0.4f);  // already sinking into the floor
    Physics::IgnoreCollision(*sinking.GetComponent<engine::Collider>(), floorCollider, false);
    Physics::IgnoreCollision(*resting.GetComponent<engine::Collider>(), floorCollider);
    Step(60);
    EXPECT_NEAR(sinking.transform().position().y, 0.5f, 0.05f);  // pushed back out and resting
    EXPECT_LT(resting.transform().position().y, -1.0f);          // let go of while it lay on the floor
}

TEST_F(PhysicsTest, EveryColliderShapeRestsAtItsSize) {
    Ground({{-20, 0}, {20, 0}});
    auto& capsule = engine::SceneObject::Create("Capsule");
    capsule.transform().SetPosition({-4, 2, 0});
    auto& cc = capsule.AddComponent<engine::CapsuleCollider>();
    cc.SetRadius(0.25f);
    cc.SetHeight(1.5f);
    // Lays the capsule along x, so it rests at its radius of 0.25 and not at half its length. The
    // cylinder stands on its flat end, at half of 0.3.
    cc.SetDirection(0);
    capsule.AddComponent<engine::Rigidbody>();
    auto& cylinder = engine::SceneObject::Create("Cylinder");
    cylinder.transform().SetPosition({4, 2, 0});
    auto& cy = cylinder.AddComponent<engine::CylinderCollider>();
    cy.SetRadius(0.5f);
    cy.SetHeight(0.3f);
    cylinder.AddComponent<engine::Rigidbody>();
    auto& box = Box("Box", {0, 2, 0}, {1, 0.6f, 1}, true);
    Step(150);
    EXPECT_NEAR(capsule.transform().position().y, 0.25f, 0.03f);
    EXPECT_NEAR(cylinder.transform().position().y, 0.15f, 0.03f);
    EXPECT_NEAR(box.transform().position().y, 0.3f, 0.03f);
}

}  // namespace
}  // namespace physics_test
