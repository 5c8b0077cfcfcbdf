// The HUD's touch buttons follow the last input kind; keyboard and pad players get the unstick
// button only while it is usable, named by its key or pad button.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/hud/GUIManager.h"
#include "game/hud/GameHudBuilder.h"
#include "game/hud/UiKit.h"
#include "game/composition/ProcessState.h"
#include "game/persistence/ControlBindings.h"

namespace game {
namespace {

class TouchControlsVisibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        engine::Input::Install(false);
        auto& canvas = ui::Canvas("Canvas");
        hud = GameHudBuilder::Build(canvas.transform());
        Step();
    }
    void TearDown() override { ResetProcessState(); }
    static void Step() { engine::Runtime::Get().StepFrame(1.0f / 60.0f); }
    static void Tap(engine::KeyCode key) {
        engine::Input::InjectKey(key, true);
        Step();
        engine::Input::InjectKey(key, false);
        Step();
    }
    float PanelAlpha() const {
        return hud.manager->InputButtons->GetComponent<engine::CanvasGroup>()->alpha;
    }
    float StuckAlpha() const { return hud.stuckButton->GetComponent<engine::CanvasGroup>()->alpha; }
    std::string KeyHint() const {
        auto& hint = hud.stuckButton->transform().Find("KeyHint")->gameObject();
        return hint.activeInHierarchy() ? hint.GetComponentInChildren<engine::Text>()->text() : "";
    }
    GameHud hud;
};

TEST_F(TouchControlsVisibilityTest, ButtonsShowForTouchAndHideForKeysAndPads) {
    EXPECT_EQ(PanelAlpha(), 1.0f) << "before any input: a phone player's HUD";
    hud.manager->OnThrottleHold(true);   // a finger on the pedal when the keyboard takes over
    Tap(engine::KeyCode::UpArrow);
    EXPECT_EQ(PanelAlpha(), 0.0f);
    EXPECT_FALSE(hud.manager->ThrottleTouched) << "a hidden pedal must not stay held";
    EXPECT_EQ(StuckAlpha(), 0.0f) << "unstick hides while it is not usable";

    engine::Input::InjectTouchDown(1, {50.0f, 50.0f});
    Step();
    engine::Input::InjectTouchUp(1, {50.0f, 50.0f});
    Step();
    EXPECT_EQ(PanelAlpha(), 1.0f);
    EXPECT_EQ(StuckAlpha(), 1.0f);

    engine::Input::InjectJoystickButton(0, true);
    Step();
    engine::Input::InjectJoystickButton(0, false);
    Step();
    EXPECT_EQ(PanelAlpha(), 0.0f);
}

TEST_F(TouchControlsVisibilityTest, AUsableUnstickButtonIsNamedByTheKeyOrPadButtonInUse) {
    hud.stuckButton->GetComponent<engine::Button>()->SetInteractable(true);
    Tap(engine::KeyCode::LeftArrow);
    EXPECT_EQ(StuckAlpha(), 1.0f);
    EXPECT_EQ(KeyHint(), "U");
    ControlBindings::Bind(GameActions::Unstick, 0, engine::InputBinding::Key(engine::KeyCode::J));
    Step();
    EXPECT_EQ(KeyHint(), "J") << "the hint follows a rebinding";
    ControlBindings::Bind(GameActions::Unstick, 0, engine::InputBinding{});
    ControlBindings::Bind(GameActions::Unstick, 1, engine::InputBinding::Key(engine::KeyCode::K));
    Step();
    EXPECT_EQ(KeyHint(), "K") << "the first key given, whichever slot";
    engine::Input::InjectJoystickButton(11, true);
    Step();
    EXPECT_EQ(KeyHint(), "X");
    engine::Input::InjectJoystickButton(11, false);
    engine::Input::InjectTouchDown(1, {50.0f, 50.0f});
    Step();
    EXPECT_EQ(KeyHint(), "") << "touch players press the button itself";
    engine::Input::InjectTouchUp(1, {50.0f, 50.0f});
}

}  // namespace
}  // namespace game
