#include <gtest/gtest.h>

#include "engine/animation/KeyframeAnimation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/composition/ProcessState.h"
#include "game/level/LevelLooks.h"
#include "game/level/platforms/MovePlatform.h"
#include "game/level/platforms/PlatformBuilder.h"
#include "game/level/platforms/PlatformDefinition.h"
#include "game/riding/PlayerMovePlatform.h"
#include "game/level/platforms/PushPlatform.h"

namespace game {
namespace {

using engine::SceneObject;

// A floating stand-in for a bike: a plain root over tagged bodies (frame and wheel), no gravity,
// so the only motion is its own velocity and the platform's carrying.
struct FloatingBike {
    SceneObject* root = nullptr;
    engine::Rigidbody* frame = nullptr;
    engine::Rigidbody* wheel = nullptr;
    PlayerMovePlatform* follower = nullptr;

    // The pointers returned refer to objects created in the scene, so the struct is a mere handle:
    // copying it is cheap, and it must not be used after the process state is reset.
    static FloatingBike Build(glm::vec3 at, float frameMass, float wheelMass) {
        FloatingBike b;
        b.root = &SceneObject::Create("Bike");
        b.root->transform().SetPosition(at);
        b.frame = &Part(*b.root, "Body", {0.0f, 0.0f, 0.0f}, frameMass);
        // Local offsets count from the root. With the root at x = 1.0 the frame sits at 1.0 and
        // the wheel at 0.4, which lets a test put one part in the trigger and the other outside
        // it.
        b.wheel = &Part(*b.root, "RearWheel", {-0.6f, 0.0f, 0.0f}, wheelMass);
        b.follower = &b.root->AddComponent<PlayerMovePlatform>();
        b.follower->SetFollowNode(b.root);
        b.follower->SetBodyPhysics(b.frame);
        return b;
    }
    static engine::Rigidbody& Part(SceneObject& root, const char* name, glm::vec3 local, float mass) {
        auto& part = SceneObject::Create(name, &root.transform());
        part.SetTag("PlayerAddon");
        part.transform().SetLocalPosition(local);
        part.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
        auto& body = part.AddComponent<engine::Rigidbody>();
        body.SetMass(mass);
        body.SetUseGravity(false);
        return body;
    }
    float x() const { return frame->transform().position().x; }
    // Moves the root, and both bodies shift with it because they are its children. The frame has
    // no offset of its own at first, so the root's position is also the frame's.
    void MoveTo(glm::vec3 at) { root->transform().SetPosition(at); }
};

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // Frames of exactly one physics step each.
    static void Step(int frames = 1) {
        // With the 0.02 s step that the expected values below rely on, 50 frames make one second.
        for (int i = 0; i < frames; ++i) engine::Runtime::Get().StepFrame(engine::Time::fixedDeltaTime);
    }

    // A 6 m deck at the origin whose path runs 5 m/s to the right for 4 s and back.
    static PlatformDefinition Moving() {
        PlatformDefinition p;
        p.kind = PlatformKind::Move;
        p.size = {6.0f, 0.5f};
        // Each key is a time and an offset. 20 m in 4 s gives 5 m/s, or 0.1 m per step, so a test
        // that wants steady motion to the right has to finish within the first 4 s.
        p.path = {{0.0f, {0.0f, 0.0f}}, {4.0f, {20.0f, 0.0f}}, {8.0f, {0.0f, 0.0f}}};
        p.period = 8.0f;
        return p;
    }
    static PlatformDefinition Pushing(float pushAt) {
        PlatformDefinition p;
        p.kind = PlatformKind::Push;
        p.size = {6.0f, 0.5f};
        // The path is purely vertical, 1 m/s up and then down, so any horizontal velocity a bike
        // gains must come from the push.
        p.path = {{0.0f, {0.0f, 0.0f}}, {2.0f, {0.0f, 2.0f}}, {4.0f, {0.0f, 0.0f}}};
        p.period = 4.0f;
        p.push = {6.0f, 8.0f};
        p.pushAt = pushAt;
        return p;
    }
    // Returns the platform's root transform. The step at the end means the clock has already run
    // one step when the caller adds its bike, and the deck has moved by that much.
    static engine::Transform& Build(const PlatformDefinition& p) {
        engine::Runtime::Get().BeginBuild();
        engine::Transform& platform = PlatformBuilder::BuildOne(SceneObject::Create("Platforms").transform(), p,
                                                                LevelLooks::For("jungle"));
        engine::Runtime::Get().EndBuild();
        Step();  // the platform starts listening in its first frame, before any bike comes
        return platform;
    }
    // Relies on the builder naming the children "Deck" and "MoveTarget". The position is returned
    // by value, so call this again after each step to get the current one.
    static glm::vec3 Marker(engine::Transform& platform) {
        return platform.Find("Deck")->Find("MoveTarget")->position();
    }
};

TEST_F(PlatformTest, ABikeOnAMovingPlatformIsCarriedByExactlyTheMarkersMotion) {
    engine::Transform& platform = Build(Moving());
    FloatingBike bike = FloatingBike::Build({1.0f, 0.4f, 0.0f}, 120.0f, 8.0f);  // both parts in the trigger
    Step();
    ASSERT_TRUE(bike.follower->IsFollowing());
    // The gap is taken once the follower is attached. If the bike is shifted by exactly the
    // marker's displacement, the gap stays the same however far the deck travels: 5 m over the 50
    // frames below.
    float offset = bike.x() - Marker(platform).x;
    for (int i = 0; i < 50; ++i) {
        Step();
        EXPECT_NEAR(bike.x() - Marker(platform).x, offset, 1e-4f) << "frame " << i;
    }
    // Its own motion comes on top: 1 m/s of its own for one frame.
    float before = bike.x(), markerBefore = Marker(platform).x;
    // Both bodies get the same velocity, so the parts keep their spacing.
    bike.frame->SetVelocity({1.0f, 0.0f, 0.0f});
    bike.wheel->SetVelocity({1.0f, 0.0f, 0.0f});
    Step();
    // In one step the deck moves 0.1 m and the bike's own 1 m/s adds 1 * 0.02 = 0.02 m, so about
    // 0.12 m is expected in total.
    EXPECT_NEAR(bike.x() - before, (Marker(platform).x - markerBefore) + 0.02f, 1e-3f);
}

TEST_F(PlatformTest, ABikeStandingOnTheDeckTravelsNoFurtherThanTheDeck) {
    engine::Transform& platform = Build(Moving());
    auto& bike = SceneObject::Create("Bike");
    auto& box = SceneObject::Create("Body", &bike.transform());
    box.SetTag("PlayerAddon");
    box.transform().SetPosition({1.0f, 0.3f, 0.0f});
    box.AddComponent<engine::BoxCollider>().SetSize({1.0f, 0.5f, 0.5f});
    // Gravity is left on here, unlike in the floating bike, so the box rests on the deck by
    // contact while it is also being carried. Counting the deck's motion twice, once from each,
    // would make it run ahead.
    box.AddComponent<engine::Rigidbody>().SetMass(50.0f);
    auto& follower = bike.AddComponent<PlayerMovePlatform>();
    follower.SetFollowNode(&bike);
    Step(30);  // settles on the deck, which rolls on at 5 m/s
    ASSERT_TRUE(follower.IsFollowing());
    float offset = box.transform().position().x - Marker(platform).x;
    // With the steps before it this ends at about 2.6 s, well before the path turns back at 4 s.
    Step(100);
    EXPECT_NEAR(box.transform().position().x - Marker(platform).x, offset, 0.05f);
    // The box is 0.5 high, so resting with its centre at 0.25 puts its underside at y = 0, the
    // deck's surface.
    EXPECT_NEAR(box.transform().position().y, 0.25f, 0.05f);
}

TEST_F(PlatformTest, LeavingTheTriggerStopsTheCarryingAndComingBackStartsIt) {
    engine::Transform& platform = Build(Moving());
    FloatingBike bike = FloatingBike::Build({1.0f, 0.4f, 0.0f}, 120.0f, 8.0f);
    Step(10);
    ASSERT_TRUE(bike.follower->IsFollowing());
    // Passing the bike's own x keeps it in place sideways, so height alone takes it out of the
    // trigger.
    bike.MoveTo({bike.x(), 5.0f, 0.0f});  // lifted clear of the deck
    Step(2);
    EXPECT_FALSE(bike.follower->IsFollowing());
    float x = bike.x();
    Step(20);
    // Exact equality is possible because the bike has no velocity of its own: once the carrying
    // stops, nothing changes its x.
    EXPECT_FLOAT_EQ(bike.x(), x);

    // The deck has rolled on by about 2 m while the bike hung still, so the bike is put back at
    // the marker's current x and not at its old place.
    bike.MoveTo({Marker(platform).x, 0.4f, 0.0f});
    Step();
    EXPECT_TRUE(bike.follower->IsFollowing());
    float offset = bike.x() - Marker(platform).x;
    Step(10);
    EXPECT_NEAR(bike.x() - Marker(platform).x, offset, 1e-4f);
}

TEST_F(PlatformTest, OnePartLeavingWhileAnotherStaysKeepsTheBikeCarried) {
    engine::Transform& platform = Build(Moving());
    FloatingBike bike = FloatingBike::Build({2.5f, 0.4f, 0.0f}, 120.0f, 8.0f);
    Step();
    ASSERT_TRUE(bike.follower->IsFollowing());
    // The frame pokes up out of the trigger; the wheel stays on the deck.
    bike.frame->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    // The frame's exit must not end the following while the wheel, at about x = 1.9 at the start,
    // is still inside. The follower has to take account of each part and not just the last event.
    Step(2);
    EXPECT_TRUE(bike.follower->IsFollowing());
    float offset = bike.x() - Marker(platform).x;
    Step(10);
    EXPECT_NEAR(bike.x() - Marker(platform).x, offset, 1e-4f);
}

TEST_F(PlatformTest, APushGivesLightAndHeavyBikesTheSameVelocityChange) {
    for (float frameMass : {60.0f, 240.0f}) {
        // SetUp runs once for the whole test, but each mass needs an empty scene and a clock back
        // at zero. Otherwise the wait for 0.98 s below would end at once in the second round.
        ResetProcessState();
        Build(Pushing(1.0f));
        FloatingBike bike = FloatingBike::Build({0.5f, 0.4f, 0.0f}, frameMass, frameMass / 10.0f);
        Step();  // enters, follows, arms the push
        // Just before the push moment the bike still rides with the deck.
        while (engine::Time::time() < 0.98f) Step();
        EXPECT_NEAR(bike.frame->velocity().x, 0.0f, 1e-4f);
        // Two steps of 0.02 s take the clock from about 0.98 s past the push moment at 1.0 s.
        Step(2);
        for (engine::Rigidbody* body : {bike.frame, bike.wheel}) {
            // The push is a velocity and is not divided by mass. Were it an impulse, the 240 kg
            // frame would gain a quarter of what the 60 kg one does.
            EXPECT_NEAR(body->velocity().x, 6.0f, 1e-3f) << "mass " << frameMass;
            EXPECT_NEAR(body->velocity().y, 8.0f, 1e-3f) << "mass " << frameMass;
        }
        EXPECT_FALSE(bike.follower->IsFollowing());
    }
}

TEST_F(PlatformTest, APushWithNoBikeEnteredDoesNothing) {
    engine::Transform& platform = Build(Pushing(0.5f));
    FloatingBike bike = FloatingBike::Build({20.0f, 0.4f, 0.0f}, 120.0f, 8.0f);  // beside it, not on it
    // 250 steps are 5 s. With a period of 4 s the push moment comes at 0.5 s and again at 4.5 s.
    Step(250);  // passes the push moment twice
    EXPECT_FLOAT_EQ(bike.frame->velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(bike.frame->velocity().y, 0.0f);
    ASSERT_NE(platform.gameObject().GetComponent<PushPlatform>(), nullptr);
    EXPECT_FALSE(platform.gameObject().GetComponent<PushPlatform>()->IsArmed());
}

TEST_F(PlatformTest, ABikeThatBouncesInAgainIsPushedOnce) {
    engine::Transform& platform = Build(Pushing(3.0f));
    FloatingBike bike = FloatingBike::Build({0.5f, 0.4f, 0.0f}, 120.0f, 8.0f);
    Step();
    while (engine::Time::time() < 1.5f) Step();
    bike.MoveTo({0.5f, 6.0f, 0.0f});  // bounced out...
    Step(2);
    // The deck has been rising at 1 m/s, so the height is taken from the marker; a fixed 0.4 would
    // put the bike below the surface.
    bike.MoveTo({0.5f, Marker(platform).y + 0.4f, 0.0f});  // ...and back in after the 1 s
    Step(2);
    while (engine::Time::time() < 3.1f) Step();
    // The second entry must not add a second push, which would give 16 here. With no gravity the
    // velocity stays at 8 for the few steps after the push at 3.0 s.
    EXPECT_NEAR(bike.frame->velocity().y, 8.0f, 1e-3f);
    EXPECT_FALSE(platform.gameObject().GetComponent<PushPlatform>()->IsArmed());
}

}  // namespace
}  // namespace game
