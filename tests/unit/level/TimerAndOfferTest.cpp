// The countdown and the respawn offer's bar.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/CustomRewardRetry.h"
#include "game/level/GameManager.h"
#include "game/level/TimerController.h"
#include "tests/unit/level/LevelTestSupport.h"

namespace game {
namespace {

// Gives each test a newly built scene that has already run one frame, so the components'
// first-frame work is over before the test sets a time.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetForTest();
        scene = FlowScene::Build();
        Step();
    }
    FlowScene scene;
};

TEST_F(TimerTest, RunsOutOnlyBelowZeroAndReportsOnce) {
    int fails = 0;
    scene.manager->OnFail.Subscribe([&] { ++fails; });
    scene.timer->InitiateCountDownTimer(0.5f);
    // 0.5 - 0.5 is exactly 0 in floating point, so this frame hits the boundary itself. The next
    // 0.01 s goes below it, and the timer is then put back to 0.
    Step(1, 0.5f);  // exactly zero: still running
    EXPECT_TRUE(scene.timer->canRunTimer);
    EXPECT_EQ(fails, 0);
    Step(1, 0.01f);
    EXPECT_FALSE(scene.timer->canRunTimer);
    EXPECT_EQ(scene.timer->MTimer(), 0.0f);
    EXPECT_EQ(scene.timerText->text().substr(0, 6), "00:00:");
    // Ten more frames after the end show that the failure isn't reported again.
    Step(10);
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(scene.failed->activeSelf());
}

TEST_F(TimerTest, SavedTimeComesBackAndTheCheatAddsThirtySeconds) {
    scene.timer->InitiateCountDownTimer(42.5f);
    scene.timer->SaveTimer();
    // Half a second passes, taking the countdown to about 42; reverting must restore the full
    // 42.5.
    Step(30);
    EXPECT_LT(scene.timer->MTimer(), 42.5f);
    scene.timer->RevertWithSaveTimer();
    EXPECT_FLOAT_EQ(scene.timer->MTimer(), 42.5f);
    scene.timer->canRunTimer = false;
    scene.timer->ResetTimer();
    EXPECT_FLOAT_EQ(scene.timer->MTimer(), 72.5f);
    EXPECT_FALSE(scene.timer->canRunTimer);  // a stopped countdown stays stopped
}

TEST_F(TimerTest, TheRespawnOfferCountsDownWholeSecondsThenFailsTheLevel) {
    scene.timer->InitiateCountDownTimer(30.0f);
    scene.failed->SetActive(true);
    scene.offer->gameObject().SetActive(true);
    std::vector<std::string> shown;
    // The limit of 360 frames, six seconds, ends the loop even if the offer never closes.
    for (int frame = 0; frame < 6 * 60 && scene.offer->gameObject().activeSelf(); ++frame) {
        Step();
        std::string text = scene.offer->ProgressText->text();
        // Keeps a text only when it differs from the last one, which reduces some 60 equal frames
        // per second to one item.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_FALSE(scene.offer->gameObject().activeSelf());
    EXPECT_TRUE(scene.manager->IsFail());
}

TEST_F(TimerTest, TheRespawnOfferStandsStillWhilePaused) {
    scene.failed->SetActive(true);
    scene.offer->gameObject().SetActive(true);
    Step(30);
    float left = scene.offer->currentSeconds();
    engine::Time::SetTimeScale(0.0f);
    // Ten seconds' worth of frames, longer than the whole offer lasts, yet neither the bar nor the
    // level may move on.
    Step(600);
    EXPECT_FLOAT_EQ(scene.offer->currentSeconds(), left);
    EXPECT_TRUE(scene.offer->gameObject().activeSelf());
    EXPECT_FALSE(scene.manager->IsFail());
}

TEST_F(TimerTest, TheRespawnOfferSavesTheCountdownWhenShown) {
    scene.timer->InitiateCountDownTimer(33.0f);
    scene.timer->canRunTimer = false;
    scene.failed->SetActive(true);
    scene.offer->gameObject().SetActive(true);
    // Overwrites the running value, so the 33 can come back only from a save. The test never calls
    // SaveTimer; showing the offer must have done it.
    scene.timer->InitiateCountDownTimer(1.0f);
    scene.timer->RevertWithSaveTimer();
    EXPECT_FLOAT_EQ(scene.timer->MTimer(), 33.0f);
}

}  // namespace
}  // namespace game
