/*
 * Checks that a button which starts visible is hidden when its window opens and shown again after
 * a set delay. The delay runs in game time, so a time scale of zero stops it.
 */
#include "engine/core/Time.h"
#include "game/menu/DelayedButton.h"
#include "tests/unit/menu/MenuFixture.h"

namespace {

class DelayedButtonTest : public menu_testing::MenuFixture {
protected:
    engine::SceneObject* buttonObject = nullptr;
    void Open(float delay) {
        buttonObject = &Window("Button", true);
        auto& d = engine::SceneObject::Create("Window").AddComponent<game::DelayedButton>();
        // The fields are set after AddComponent but before the first frame, which is when the
        // component hides the button.
        d.Button = buttonObject;
        d.delay = delay;
    }
};

TEST_F(DelayedButtonTest, HiddenForTheDelayThenShown) {
    Open(1.0f);
    Frame();
    EXPECT_FALSE(buttonObject->activeSelf());
    Seconds(0.9f);
    EXPECT_FALSE(buttonObject->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(buttonObject->activeSelf());
}

TEST_F(DelayedButtonTest, APausedGameHoldsTheButtonBack) {
    engine::Time::SetTimeScale(0.0f);
    Open(0.5f);
    // Three seconds of frames at scale 0 add nothing to the delay, so 0.6 s at normal scale must
    // then cover the whole 0.5 s.
    Seconds(3.0f);
    EXPECT_FALSE(buttonObject->activeSelf());
    engine::Time::SetTimeScale(1.0f);
    Seconds(0.6f);
    EXPECT_TRUE(buttonObject->activeSelf());
}

}  // namespace
