#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/persistence/ControlBindings.h"
#include "game/level/GameManager.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/PlayerMarker.h"
#include "game/riding/PlayerStuck.h"
#include "game/riding/PlayerStuckButton.h"
#include "tests/unit/level/LevelTestSupport.h"

namespace game {
namespace {

using engine::SceneObject;

// A vehicle as the templates lay it out: a plain root over six part nodes, the frame last.
struct TestVehicle {
    SceneObject* root = nullptr;
    SceneObject* frame = nullptr;
    SceneObject* wheel = nullptr;
    PlayerStuck* stuck = nullptr;

    // Creates the nodes and components between BeginBuild and EndBuild, and only then hands the
    // button holder to the PlayerStuck component. The holder is borrowed by pointer and belongs to
    // the caller.
    static TestVehicle Build(glm::vec3 at, PlayerStuckButton& holder) {
        TestVehicle v;
        engine::Runtime::Get().BeginBuild();
        v.root = &SceneObject::Create("Vehicle");
        v.root->transform().SetPosition(at);
        std::vector<engine::Transform*> parts;
        const char* names[] = {"FrontWheel", "RearWheel", "FrontFork", "RearFork", "Rider", "Body"};
        for (int i = 0; i < 6; ++i) {
            auto& part = SceneObject::Create(names[i], &v.root->transform());
            // Gives each part its own place: the first wheel lies at (-1.0, 0.3) from the root and
            // the body at (1.0, 0.8). As the frame isn't at the root's origin, a test can tell
            // which of the two a recovery starts from.
            part.transform().SetLocalPosition({0.4f * i - 1.0f, 0.3f + 0.1f * i, 0.0f});
            parts.push_back(&part.transform());
        }
        v.wheel = &parts[0]->gameObject();
        v.frame = &parts[5]->gameObject();
        v.root->AddComponent<Motorcycle_Controller>();
        v.root->AddComponent<PlayerMarker>().SetTransforms(parts);
        v.stuck = &v.root->AddComponent<PlayerStuck>();
        v.stuck->SetBodyNode(v.frame);
        engine::Runtime::Get().EndBuild();
        v.stuck->Construct(&holder);
        return v;
    }
};

class PlayerStuckTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetForTest();
        flow = FlowScene::Build();
        auto& hudButton = SceneObject::Create("StuckButton");
        button = &hudButton.AddComponent<engine::Button>();
        button->SetInteractable(false);
        holder = &hudButton.AddComponent<PlayerStuckButton>();
        holder->SetStuckButton(button);
        vehicle = TestVehicle::Build({10.0f, 2.0f, 0.0f}, *holder);
    }
    void TearDown() override {
        Throttle(false);
        Brake(false);
    }
    // The pad buttons the action table gives throttle and brake.
    static int PadButton(const char* action) {
        return engine::ActionMap::Get().Bindings(action)[game::ControlBindings::PadSlot].code;
    }
    void Throttle(bool on) { engine::Input::InjectJoystickButton(PadButton(game::GameActions::Throttle), on); }
    void Brake(bool on) { engine::Input::InjectJoystickButton(PadButton(game::GameActions::Brake), on); }

    FlowScene flow;
    engine::Button* button = nullptr;
    PlayerStuckButton* holder = nullptr;
    TestVehicle vehicle;
};

TEST_F(PlayerStuckTest, AWedgedBikeAtFullThrottleGetsTheButtonAfterTenSamples) {
    Throttle(true);
    StepSeconds(0.9f);  // the first sample compares with the origin; eight stuck ones follow
    EXPECT_FALSE(button->interactable());
    // Brings the total to 1.3 s. At about ten samples a second the tenth stuck one falls near 1.1
    // s, which leaves some room for rounding in the frame times.
    StepSeconds(0.4f);
    EXPECT_TRUE(button->interactable());
    EXPECT_TRUE(vehicle.stuck->IsPlayerPressButtons());
}

TEST_F(PlayerStuckTest, ThrottleWithBrakeIsNeverStuck) {
    Throttle(true);
    Brake(true);
    StepSeconds(3.0f);
    EXPECT_FALSE(vehicle.stuck->IsPlayerPressButtons());
    EXPECT_FALSE(button->interactable());
    // With both pressed, each sample counts as free even though the bike stands still, so three
    // seconds are more than enough to reach the disabled state.
    EXPECT_TRUE(vehicle.stuck->Counter().disableState);
}

TEST_F(PlayerStuckTest, AMovingBikeIsNotStuck) {
    Throttle(true);
    for (int i = 0; i < 180; ++i) {
        // Comes to about 0.3 units between two samples, enough for the bike to count as moving.
        vehicle.root->transform().Translate({0.05f, 0.0f, 0.0f});  // 3 m/s
        Step();
    }
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(vehicle.stuck->Counter().enableState);
}

TEST_F(PlayerStuckTest, AClickWhilePausedLiftsAndRightsTheBikeAndKeepsThePause) {
    vehicle.root->transform().SetEulerAngles({0.0f, 0.0f, 100.0f});  // on its back
    // Read after the rotation, because turning the root swings the frame around it.
    glm::vec3 frameBefore = vehicle.frame->transform().position();
    // Held in the frame's own space, about (-2.0, -0.5, 0), so it can be compared after the bike
    // has been moved and turned.
    glm::vec3 wheelFromFrame = vehicle.frame->transform().InverseTransformPoint(vehicle.wheel->transform().position());
    Throttle(true);
    StepSeconds(1.3f);
    ASSERT_TRUE(button->interactable());

    // With time stopped, the recovery has to happen inside the click itself; no frame is stepped
    // before the checks.
    engine::Time::SetTimeScale(0.0f);
    button->Click();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(button->interactable());
    // The lift starts from the frame's old position, not the root's. Root and frame must both end
    // up there, so the root is moved under the frame while the other parts keep their places
    // around it.
    glm::vec3 expected = frameBefore + glm::vec3(1.85f, 1.85f, 0.0f);
    glm::vec3 root = vehicle.root->transform().position();
    EXPECT_NEAR(glm::distance(root, expected), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(vehicle.frame->transform().position(), expected), 0.0f, 1e-4f);
    // Upright, with the parts where they were about the frame.
    EXPECT_NEAR(vehicle.frame->transform().up().y, 1.0f, 1e-4f);
    glm::vec3 wheelNow = vehicle.frame->transform().InverseTransformPoint(vehicle.wheel->transform().position());
    EXPECT_NEAR(glm::distance(wheelNow, wheelFromFrame), 0.0f, 1e-4f);
    // The parts must be children of the root again afterwards, or they would stay behind when the
    // bike moves on.
    EXPECT_EQ(vehicle.wheel->transform().parent(), &vehicle.root->transform());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(PlayerStuckTest, AfterAClickTheButtonNeedsAFreshRunOfStuckSamples) {
    Throttle(true);
    StepSeconds(1.3f);
    ASSERT_TRUE(button->interactable());
    vehicle.stuck->Wrap();
    EXPECT_TRUE(vehicle.stuck->Counter().enableState);  // the click leaves the count as it was
    // The lift is one free sample; wedged again where it was put, ten stuck samples must follow.
    StepSeconds(0.8f);
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(vehicle.stuck->Counter().enableState);
    // Makes 1.4 s since the lift: about fourteen samples, of which one is free, so the run of ten
    // is complete. At 0.8 s only about seven were stuck.
    StepSeconds(0.6f);
    EXPECT_TRUE(button->interactable());
}

TEST_F(PlayerStuckTest, TheEndOfTheLevelDisablesTheButtonForGood) {
    const std::vector<std::function<void(GameManager&)>> endings = {
        [](GameManager& m) { m.OnVictory(); },
        [](GameManager& m) { m.OnFailed(); },
        [](GameManager& m) { m.OnTryAgainWindow(); },
    };
    for (const auto& end : endings) {
        // The framework runs SetUp and TearDown once per test, but an ending stops the watch for
        // good, so each ending gets a fresh scene by calling them by hand.
        SetUp();
        Throttle(true);
        StepSeconds(1.3f);
        ASSERT_TRUE(button->interactable());
        // The button must go off within the call; no frame is stepped before the check.
        end(*flow.manager);
        EXPECT_FALSE(button->interactable());
        button->SetInteractable(false);
        StepSeconds(3.0f);  // still wedged, still throttling: the watch has ended
        EXPECT_FALSE(button->interactable());
        TearDown();
    }
}

TEST_F(PlayerStuckTest, AReplacedVehicleIsNeverRecovered) {
    SceneObject* old = vehicle.root;
    engine::Destroy(*old);
    Step();
    // The new vehicle shares the holder and button with the destroyed one, so a subscription left
    // over from the old bike would still be on that button.
    TestVehicle next = TestVehicle::Build({30.0f, 2.0f, 0.0f}, *holder);
    glm::vec3 nextFrame = next.frame->transform().position();
    button->SetInteractable(true);
    button->Click();
    // Exactly one handler: the old vehicle's has gone and the new one's is there.
    EXPECT_EQ(button->onClick.SubscriberCount(), 1u);
    // The frame starts at (31, 2.8), so the root must land at (32.85, 4.65).
    EXPECT_NEAR(glm::distance(next.root->transform().position(), nextFrame + glm::vec3(1.85f, 1.85f, 0)), 0.0f, 1e-4f);
    // The level ending reaches only the live vehicle.
    StepSeconds(0.5f);
    flow.manager->OnFailed();
    EXPECT_FALSE(button->interactable());
}

}  // namespace
}  // namespace game
