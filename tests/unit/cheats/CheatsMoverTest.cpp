// The free-move mover: the player frozen and kinematic while it is open, flown and turned by the
// held buttons only, and handed back to the physics at rest when it closes.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cheats/Cheats.h"
#include "game/cheats/CheatsImmunity.h"
#include "game/cheats/CheatsInputButton.h"
#include "game/cheats/CheatsMover.h"
#include "game/cheats/CheatsSwitchPlayerControlButton.h"
#include "game/riding/PlayerMarker.h"
#include "tests/unit/cheats/CheatsFixture.h"

namespace {

using game::cheats::CheatsInputButton;
using game::cheats::CheatsMover;

class CheatsMoverTest : public cheats_testing::CheatsFixture {
protected:
    void SetUp() override {
        CheatsFixture::SetUp();
        Load("Game");
        Frames(30);  // the bike settles on its start
        marker = engine::FindFirstObjectOfType<game::PlayerMarker>();
        ASSERT_NE(marker, nullptr);
        Click("CheatsFreeMoveButton");
        mover = engine::FindFirstObjectOfType<CheatsMover>();
        ASSERT_NE(mover, nullptr);
        Frames(2);
    }
    std::vector<engine::Rigidbody*> Bodies() const {
        return marker->gameObject().GetComponentsInChildren<engine::Rigidbody>();
    }
    // Holds the buttons for `frames` frames of 1/60 s.
    void Hold(std::initializer_list<engine::Ref<CheatsInputButton> CheatsMover::*> buttons, int frames) {
        for (auto button : buttons) PointerDown(*(mover->*button));
        Frames(frames);
        for (auto button : buttons) (mover->*button)->OnPointerUp({});
    }
    float AngleAboutDepth() const { return glm::degrees(glm::eulerAngles(marker->transform().rotation()).z); }

    game::PlayerMarker* marker = nullptr;
    CheatsMover* mover = nullptr;
};

TEST_F(CheatsMoverTest, EveryBodyOfThePlayerIsFrozenWhileTheMoverIsOpen) {
    const auto bodies = Bodies();
    ASSERT_GE(bodies.size(), 6u);
    for (auto* body : bodies) {
        EXPECT_TRUE(body->isKinematic()) << body->gameObject().name();
        EXPECT_EQ(body->velocity(), glm::vec3(0.0f)) << body->gameObject().name();
    }
    const glm::vec3 at = marker->transform().position();
    Frames(60);
    EXPECT_EQ(marker->transform().position(), at) << "no button held: the player hangs still";
    for (engine::Transform* part : marker->Transforms()) EXPECT_EQ(part->parent(), &marker->transform());
}

TEST_F(CheatsMoverTest, HeldButtonsMoveAndTurnThePlayer) {
    const float angle = AngleAboutDepth();
    Hold({&CheatsMover::_leftRotate}, 30);
    EXPECT_NEAR(AngleAboutDepth() - angle, 100.0f, 0.05f) << "200 degrees a second for half a second";
    Hold({&CheatsMover::_rightRotate}, 30);
    EXPECT_NEAR(AngleAboutDepth(), angle, 0.05f);

    glm::vec3 at = marker->transform().position();
    Hold({&CheatsMover::_rightMove}, 30);
    EXPECT_NEAR(marker->transform().position().x - at.x, 10.0f, 1e-3f);
    EXPECT_NEAR(marker->transform().position().y, at.y, 1e-4f);

    at = marker->transform().position();
    Hold({&CheatsMover::_upMove, &CheatsMover::_downMove, &CheatsMover::_leftRotate, &CheatsMover::_rightRotate}, 6);
    EXPECT_NEAR(marker->transform().position().y - at.y, 2.0f, 1e-3f) << "up wins over down";
    EXPECT_NEAR(AngleAboutDepth() - angle, 20.0f, 0.05f) << "left rotation wins over right";

    at = marker->transform().position();
    Hold({&CheatsMover::_leftMove, &CheatsMover::_rightMove}, 6);
    EXPECT_NEAR(marker->transform().position().x - at.x, 2.0f, 1e-3f) << "right wins over left";
}

TEST_F(CheatsMoverTest, ClosingHandsTheBodiesBackAtRest) {
    Hold({&CheatsMover::_upMove}, 30);  // fly up 10 units at speed
    auto bodies = Bodies();
    bodies.front()->gameObject().AddComponent<game::cheats::CheatsImmunity>();
    engine::Transform& frame = bodies.back()->transform();
    const glm::vec3 frameLeftAt = frame.position();
    Frames();  // the finger comes off the arrow before it reaches Close
    {
        engine::Runtime::DeferChanges settleAfterwards;  // the window stays readable while it closes
        Find("CheatsCloseMoverButton")->GetComponent<engine::Button>()->Click();
        EXPECT_TRUE(mover->IsClosed());
    }
    Frames();  // the bodies take their first free step
    EXPECT_TRUE(bodies.front()->isKinematic()) << "an immune body stays kinematic";
    for (size_t i = 1; i < bodies.size(); ++i) {
        EXPECT_FALSE(bodies[i]->isKinematic()) << bodies[i]->gameObject().name();
        // One frame of falling from rest, not the speed of the scripted flight.
        EXPECT_LT(glm::length(bodies[i]->velocity()), 1.0f) << bodies[i]->gameObject().name();
    }
    EXPECT_NEAR(glm::length(frame.position() - frameLeftAt), 0.0f, 0.05f) << "falls from where it was left";
    for (engine::Transform* part : marker->Transforms())
        EXPECT_EQ(part->parent(), &marker->transform()) << "the parts stay under the marker";
    EXPECT_EQ(engine::FindFirstObjectOfType<CheatsMover>(), nullptr) << "the window is gone";
}

TEST_F(CheatsMoverTest, AKeyboardOrAPadFliesItToo) {
    const glm::vec3 at = marker->transform().position();
    engine::Input::InjectKey(engine::KeyCode::I, true);
    Frames(30);
    engine::Input::InjectKey(engine::KeyCode::I, false);
    Frames();
    EXPECT_NEAR(marker->transform().position().y - at.y, 10.0f, 1e-3f) << "I flies up";

    engine::Input::InjectGamepadConnected(true);
    const float x = marker->transform().position().x;
    engine::Input::InjectGamepadAxis(engine::GamepadAxis::LeftX, -0.9f);
    Frames(6);
    engine::Input::InjectGamepadAxis(engine::GamepadAxis::LeftX, 0.3f);  // inside half way: no move
    Frames(6);
    engine::Input::InjectGamepadAxis(engine::GamepadAxis::LeftX, 0.0f);
    EXPECT_NEAR(marker->transform().position().x - x, -2.0f, 1e-3f) << "the stick pushed left flies left";

    const float angle = AngleAboutDepth();
    engine::Input::InjectGamepadAxis(engine::GamepadAxis::TriggerLeft, 1.0f);
    Frames(6);
    engine::Input::InjectGamepadAxis(engine::GamepadAxis::TriggerLeft, 0.0f);
    EXPECT_NEAR(AngleAboutDepth() - angle, 20.0f, 0.05f) << "the left trigger turns as the left rotate button does";
}

TEST_F(CheatsMoverTest, TheSwitchOpensNoSecondMoverWhileOneIsOpen) {
    Click("CheatsFreeMoveButton");
    EXPECT_EQ(engine::Runtime::Get().FindAll<CheatsMover>().size(), 1u);
    Click("CheatsCloseMoverButton");
    Click("CheatsFreeMoveButton");
    EXPECT_EQ(engine::Runtime::Get().FindAll<CheatsMover>().size(), 1u) << "a new one once the last is closed";
}

TEST_F(CheatsMoverTest, TheSliderSetsTheCameraDistanceAndItsText) {
    ASSERT_TRUE(mover->_cameraDistanceSlider);
    mover->_cameraDistanceSlider->SetValue(12.5f);
    EXPECT_EQ(mover->_cameraDistanceText->text(), "12.5");
    Click("CheatsCloseMoverButton");
    Click("CheatsFreeMoveButton");
    auto* next = engine::FindFirstObjectOfType<CheatsMover>();
    ASSERT_NE(next, nullptr);
    EXPECT_FLOAT_EQ(next->_cameraDistanceSlider->value(), 12.5f) << "the next mover shows the kept value";
    EXPECT_EQ(next->_cameraDistanceText->text(), "12.5");
}

}  // namespace

namespace {

// A level scene without a player: the mover waits for one and freezes nothing meanwhile.
class CheatsMoverSearchTest : public cheats_testing::CheatsFixture {};

TEST_F(CheatsMoverSearchTest, WithoutAPlayerTheMoverKeepsLookingAndItsSliderStillWorks) {
    engine::SceneManager::SetBuildList({{"Game", [](engine::Scene&) { game::cheats::AddCheatsToScene(); }}});
    engine::SceneManager::LoadScene("Game");
    Frames(2);  // loaded at the end of the first, started in the second
    Click("CheatsFreeMoveButton");
    Frames(10);
    auto* mover = engine::FindFirstObjectOfType<CheatsMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FALSE(mover->_playerMarker);
    mover->_cameraDistanceSlider->SetValue(4.0f);
    EXPECT_FLOAT_EQ(game::cheats::Cheats::Instance()->DistanceCamera(), 4.0f);
    EXPECT_EQ(mover->_cameraDistanceText->text(), "4");

    // A player that turns up later is found at the next frame and frozen.
    auto& player = engine::SceneObject::Create("Player");
    player.AddComponent<game::PlayerMarker>();
    auto& body = engine::SceneObject::Create("Body", &player.transform()).AddComponent<engine::Rigidbody>();
    Frames(2);
    EXPECT_EQ(mover->_playerMarker.Get(), player.GetComponent<game::PlayerMarker>());
    EXPECT_TRUE(body.isKinematic());
}

}  // namespace
