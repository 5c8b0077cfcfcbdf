// The bike controller on a real bike (bike 0's template) standing on a strip of ground.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainStripCollider.h"
#include "engine/ui/Text.h"
#include "game/hud/GUIManager.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/SmoothFollow.h"
#include "game/riding/VehicleTemplates.h"
#include "tests/unit/level/LevelTestSupport.h"

namespace game {
namespace {

class MotorcycleControllerTest : public ::testing::Test {
protected:
    // A plain method instead of SetUp because the tests choose the tag of the ground, and that tag
    // decides what the bike reports about its contact.
    void Build(const char* groundTag) {
        ResetForTest();
        engine::Input::Install(false);
        engine::Runtime::Get().BeginBuild();
        scene = FlowScene::Build();
        for (const char* name : {"BackFlipGUI", "FrontFlipGUI"}) {
            auto& banner = engine::SceneObject::Create(name);
            // Picks the HUD slot by the first letter of the name. The banners start inactive, so
            // finding one active later proves that a flip turned it on.
            banner.SetActive(false);
            (name[0] == 'B' ? scene.hud->BackFlipGUI : scene.hud->FrontFlipGUI).Reset(&banner);
        }
        auto& ground = engine::SceneObject::Create("Ground");
        ground.SetTag(groundTag);
        // Flat ground at height 0 from x = -50 to 50. The bike is placed 0.05 above it and needs
        // the steps below to come to rest.
        ground.AddComponent<engine::TerrainStripCollider>().SetPoints({{-50, 0}, {50, 0}});
        camera = &engine::SceneObject::Create("Main Camera").AddComponent<SmoothFollow>();
        engine::Runtime::Get().EndBuild();
        // glm takes w first, so this quaternion is the identity: the bike starts upright and
        // unturned.
        VehicleTemplates::Make(0).Instantiate({0, 0.05f, 0}, glm::quat(1, 0, 0, 0));
        bike = engine::FindFirstObjectOfType<Motorcycle_Controller>();
        ASSERT_TRUE(bike);
        Step(60);  // settle on the wheels
    }
    // Injected input is static and outlives the fixture, so a held throttle would otherwise reach
    // the next test.
    void TearDown() override { engine::Input::InjectAxis("Vertical", std::nullopt); }

    FlowScene scene;
    SmoothFollow* camera = nullptr;
    Motorcycle_Controller* bike = nullptr;
};

TEST_F(MotorcycleControllerTest, StartsControllableAndFollowedOnTheGround) {
    Build("Ground");
    EXPECT_TRUE(Motorcycle_Controller::isControllable);
    // No test code sets this target; the bike's own start-up has to hand its body to the camera.
    EXPECT_EQ(camera->target(), &bike->body->transform());
    EXPECT_TRUE(bike->onGround());
    EXPECT_FALSE(bike->inAir());
    EXPECT_EQ(scene.scoreText->text(), "0");
    EXPECT_FLOAT_EQ(bike->rearWheel->maxAngularVelocity(), bike->speed);
}

// The two queries are not opposites. A bike resting on a strip with another tag answers false to
// both, so neither may be derived by negating the other.
TEST_F(MotorcycleControllerTest, GroundNotTaggedGroundIsNeitherGroundNorAir) {
    Build("Untagged");
    EXPECT_FALSE(bike->onGround());
    EXPECT_FALSE(bike->inAir());
}

TEST_F(MotorcycleControllerTest, ThrottleWithBrakeEndsTheStepWithTheRearWheelLocked) {
    Build("Ground");
    engine::Input::InjectAxis("Vertical", 1.0f);
    // Throttle alone comes first, to show the wheel turning freely and the bike moving toward
    // positive x before the brake is added.
    Step(20);
    EXPECT_TRUE(bike->Accelerate());
    EXPECT_FALSE(bike->rearWheel->freezeRotation());
    EXPECT_GT(bike->body->velocity().x, 0.2f);
    // The axis stays at 1 while the button is held, so the locked wheel shows that the brake wins
    // over the throttle.
    engine::Input::InjectJoystickButton(1, true);
    Step(2);
    EXPECT_TRUE(bike->Brake());
    EXPECT_TRUE(bike->rearWheel->freezeRotation());
    // TearDown resets the axis but not this button, so the test releases it itself.
    engine::Input::InjectJoystickButton(1, false);
}

TEST_F(MotorcycleControllerTest, EnginePitchStaysInRange) {
    Build("Ground");
    engine::Input::InjectAxis("Vertical", 1.0f);
    for (int i = 0; i < 180; ++i) {
        // Checked after every step, since a brief excursion from the range could be gone by the
        // end of the run.
        Step();
        ASSERT_GE(bike->pitch(), 0.5f);
        ASSERT_LE(bike->pitch(), 1.8f);
    }
}

TEST_F(MotorcycleControllerTest, ACrashReleasesTheRiderAndTurnsTheCameraToTheLeftHand) {
    Build("Ground");
    // Fetched before the crash, because the controller lets go of rider parts during it and the
    // comparison must not depend on its reference afterwards.
    engine::Transform* hand = &bike->leftHand->transform();
    int raised = 0;
    bike->Happened.Subscribe([&] { ++raised; });
    // The flag crash is the request and crashed the answer. Two steps follow, yet the event must
    // be raised once, so the second step may not handle the crash again.
    Motorcycle_Controller::crash = true;
    Step(2);
    EXPECT_TRUE(Motorcycle_Controller::crashed);
    EXPECT_FALSE(Motorcycle_Controller::isControllable);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(bike->hips);
    EXPECT_FALSE(bike->leftFoot);
    EXPECT_EQ(camera->target(), hand);
}

TEST_F(MotorcycleControllerTest, ABackFlipScoresOnceAndShowsItsBanner) {
    Build("Ground");
    auto turn = [&](float z) {
        // Sets the angle directly, and the very short frame lets the controller read it before
        // physics can alter it.
        bike->body->SetRotation(engine::Transform::EulerToQuat({0, 0, z}));
        engine::Runtime::Get().StepFrame(1.0f / 600.0f);  // no physics step in between
    };
    turn(215);
    EXPECT_TRUE(bike->flipArmed());
    turn(330);
    EXPECT_FALSE(bike->flipArmed());
    EXPECT_EQ(Record().Score(), 100);
    EXPECT_EQ(scene.scoreText->text(), "100");
    EXPECT_TRUE(scene.hud->BackFlipGUI->activeSelf());
    // 340 also lies in the scoring range, but the flip at 330 used up the arming, so the score
    // stays at 100.
    turn(340);
    EXPECT_EQ(Record().Score(), 100);
}

}  // namespace
}  // namespace game
