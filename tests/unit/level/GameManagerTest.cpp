// The end of a level: victory pays and unlocks, failures show their popup form, counters move as
// stored progress expects, pause freezes game time.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/GUIManager.h"
#include "game/level/GameManager.h"
#include "game/level/TimerController.h"
#include "game/persistence/GameData.h"
#include "game/persistence/Preferences.h"
#include "tests/unit/level/LevelTestSupport.h"

namespace game {
namespace {

class GameManagerTest : public ::testing::Test {
protected:
    // Also called directly by the table test to start each row afresh. The scene gets one step
    // before the countdown begins, and 60 seconds is longer than any test here runs, so no level
    // times out by accident.
    void SetUp() override {
        ResetForTest();
        scene = FlowScene::Build();
        Step();
        scene.timer->InitiateCountDownTimer(60.0f);
    }
    // A new level scene over the same stored progress.
    void SetUp_KeepProgress() {
        // Resets the runtime but skips ResetForTest, which is what keeps coins, unlocks and
        // counters. The countdown is not started here, so a test that needs it must do so itself.
        engine::Runtime::Reset();
        scene = FlowScene::Build();
        Step();
    }
    GameManager& m() { return *scene.manager; }
    // A missing label becomes a text that no expectation matches, so the check fails with a
    // readable message instead of dereferencing null.
    std::string Label(const engine::Ref<engine::Text>& label) { return label ? label->text() : "<none>"; }
    FlowScene scene;
};

TEST_F(GameManagerTest, VictoryPaysTheBonusAndStuntsAfterTwoSecondsAndUnlocksTheNextLevel) {
    GameData::CurrentLevel = 0;
    scene.scoreText->SetText("250");
    m().OnVictory();
    // The result counts at once and the clock stops, but the popup waits two seconds. Stepping 1.9
    // s and then 0.2 s checks both sides of that limit.
    EXPECT_TRUE(m().IsVicotory());
    EXPECT_FALSE(scene.timer->canRunTimer);
    StepSeconds(1.9f);
    EXPECT_FALSE(scene.victory->activeSelf());
    StepSeconds(0.2f);
    ASSERT_TRUE(scene.victory->activeSelf());
    EXPECT_FALSE(scene.gameplay->activeSelf());
    EXPECT_EQ(Label(m().MC_LevelCompleteScoreText), "1000");
    EXPECT_EQ(Label(m().MC_StuntsText), "250");
    EXPECT_EQ(Label(m().MC_TotalCoinsText), "1250");
    EXPECT_EQ(Label(m().MC_TimerText), scene.timerText->text());
    EXPECT_EQ(GameData::GetTotalCoins(), 1250);
    // Levels count from 0, so winning level 0 unlocks status 1. The payout is the bonus of 1000
    // plus 250 for stunts, 1250 in all.
    EXPECT_EQ(GameData::GetLevelUnlockStatus(1), 1);
    EXPECT_EQ(GameData::GetTotalWins(), 1);

    // Doubling adds the same 1250 once more, giving 2500, and then hides its button so the reward
    // is not offered again.
    m().giveX2CoinsReward();
    EXPECT_EQ(GameData::GetTotalCoins(), 2500);
    EXPECT_EQ(Label(m().MC_TotalCoinsText), "2500");
    EXPECT_FALSE(m().DoubleRewardsButton->activeSelf());
}

TEST_F(GameManagerTest, TheLastLevelsNextActionShowsTheGameCompletePanelAndLoadsNothing) {
    // Index 14 is the fifteenth and last level. Victory still writes the unlock status one past
    // it, at 15, so that index has to be accepted.
    GameData::CurrentLevel = 14;
    m().OnVictory();
    StepSeconds(2.1f);
    EXPECT_EQ(Label(m().MC_LevelCompleteScoreText), "8000");
    EXPECT_EQ(GameData::GetLevelUnlockStatus(15), 1);
    m().OnLevels();
    EXPECT_EQ(GameData::CurrentLevel, 14);
    EXPECT_TRUE(scene.winPanel->activeSelf());
    // A scene load that had been requested would get its chance to run in this step and replace
    // the manager.
    Step();
    EXPECT_TRUE(m().IsLive());  // still the same scene
}

// Each row enters a failure through a member function pointer. IsFail and the OnFail event are
// separate: a timeout raises the event but leaves IsFail false, while a crash after a checkpoint
// raises OnTryAgain instead.
TEST_F(GameManagerTest, EachFailureFormShowsItsButtonAfterItsWait) {
    struct Case {
        const char* what;
        void (GameManager::*enter)();
        float wait;
        bool checkpointForm, isFail, tryAgainEvent;
    };
    const Case cases[] = {
        {"failed", &GameManager::OnFailed, 2.0f, false, true, false},
        {"crash after a checkpoint", &GameManager::OnTryAgainWindow, 2.0f, true, false, true},
        {"time out", &GameManager::OnFailedInstant, 0.0f, false, false, false},
    };
    for (const auto& c : cases) {
        // Every row needs a new scene and cleared progress, because the popup of the previous row
        // would block the next result and its loss would already be counted.
        SetUp();
        int fails = 0, tryAgains = 0;
        m().OnFail.Subscribe([&] { ++fails; });
        m().OnTryAgain.Subscribe([&] { ++tryAgains; });
        int losses = GameData::GetTotalLoses();
        (m().*c.enter)();
        EXPECT_FALSE(scene.timer->canRunTimer) << c.what;
        EXPECT_FALSE(scene.music->isPlaying()) << c.what;
        EXPECT_TRUE(scene.music->mute()) << c.what;
        EXPECT_EQ(m().IsFail(), c.isFail) << c.what;
        EXPECT_EQ(tryAgains, c.tryAgainEvent ? 1 : 0) << c.what;
        EXPECT_EQ(fails, c.tryAgainEvent ? 0 : 1) << c.what;
        // With a wait, the popup is checked 0.1 s before and 0.1 s after it is due. With no wait
        // it still must not open inside the call itself, only after the next step.
        if (c.wait > 0) {
            StepSeconds(c.wait - 0.1f);
            EXPECT_FALSE(scene.failed->activeSelf()) << c.what;
            StepSeconds(0.2f);
        } else {
            EXPECT_FALSE(scene.failed->activeSelf()) << c.what << ": not within the frame that timed out";
            Step();
        }
        EXPECT_TRUE(scene.failed->activeSelf()) << c.what;
        EXPECT_FALSE(scene.gameplay->activeSelf()) << c.what;
        EXPECT_EQ(m().NextButtonCheckpoint->gameObject().activeSelf(), c.checkpointForm) << c.what;
        EXPECT_EQ(m().NextButton->gameObject().activeSelf(), !c.checkpointForm) << c.what;
        EXPECT_EQ(Label(m().MF_LevelCompleteScoreText), "0") << c.what;
        EXPECT_EQ(GameData::GetTotalLoses(), losses + 1) << c.what;
        EXPECT_EQ(GameData::GetTotalCoins(), 0) << c.what;
    }
}

TEST_F(GameManagerTest, AResultIsIgnoredOnceTheOtherResultsPopupShows) {
    m().OnFailed();
    // The second result must come after the first popup is up, since that is the state in which it
    // is refused. The second wait gives a wrongly accepted victory time to show its popup and pay.
    StepSeconds(2.1f);
    m().OnVictory();
    StepSeconds(2.1f);
    EXPECT_FALSE(m().IsVicotory());
    EXPECT_FALSE(scene.victory->activeSelf());
    EXPECT_EQ(GameData::GetTotalCoins(), 0);
}

// Each win plays in a new scene over the same stored progress. The IAP popup counter reads 0, 0, 1
// over three wins, so it lags behind the completion counter, which rises with the first.
TEST_F(GameManagerTest, CountersFromAFreshInstall) {
    auto win = [&] {
        SetUp_KeepProgress();
        m().OnVictory();
        StepSeconds(2.1f);
    };
    win();
    EXPECT_EQ(Preferences::IAPPopupCounter(), 0);
    EXPECT_EQ(Preferences::DefaultRateCounter(), 1);
    EXPECT_EQ(Preferences::LevelCompleteCounter(), 1);
    win();
    EXPECT_EQ(Preferences::IAPPopupCounter(), 0);
    EXPECT_EQ(Preferences::LevelCompleteCounter(), 2);
    win();
    EXPECT_EQ(Preferences::IAPPopupCounter(), 1);
}

// No frame is stepped after the call, so the counters, the unlock and the loading screen all have
// to change within SkipLevel.
TEST_F(GameManagerTest, SkippingALevelCountsAsACompletionAndUnlocksTheNext) {
    Preferences::SetLevelCompleteCounter(1);
    GameData::CurrentLevel = 4;
    m().SkipLevel();
    EXPECT_EQ(Preferences::LevelCompleteCounter(), 2);
    EXPECT_EQ(Preferences::IAPPopupCounter(), 2);  // once in SkipLevel, once on the way home
    EXPECT_EQ(GameData::GetLevelUnlockStatus(5), 1);
    EXPECT_TRUE(scene.loading->activeSelf());
}

TEST_F(GameManagerTest, TheLastFailedLevelIsRememberedOnlyWhileItsSuccessorIsLocked) {
    GameData::CurrentLevel = 3;
    m().showskipLevel();
    // Level 4 is still locked, so level 3 is remembered, and a repeated call leaves the same
    // value. Once level 4 is unlocked, the call must leave the cleared -1 alone.
    EXPECT_EQ(Preferences::LastMissionFailed(), 3);
    m().showskipLevel();
    EXPECT_EQ(Preferences::LastMissionFailed(), 3);
    Preferences::SetLastMissionFailed(-1);
    GameData::SetLevelUnlockStatus(4);
    m().showskipLevel();
    EXPECT_EQ(Preferences::LastMissionFailed(), -1);
}

TEST_F(GameManagerTest, PauseStopsGameTimeAndIsRefusedOverAPopup) {
    float before = scene.timer->MTimer();
    m().OnPause();
    EXPECT_TRUE(scene.pause->activeSelf());
    EXPECT_FALSE(scene.gameplay->activeSelf());
    // Three seconds of stepping must not move the countdown at all. After resuming, one second of
    // stepping takes off about one second, so the paused time is not made up later.
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(scene.timer->MTimer(), before);
    m().OnResume();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    StepSeconds(1.0f);
    EXPECT_NEAR(scene.timer->MTimer(), before - 1.0f, 0.05f);

    m().OnFailedInstant();
    // The timeout popup opens a frame after the call, so it has to be stepped in before pausing is
    // tried. The refusal must also leave the time scale at 1, or the game would freeze under the
    // popup.
    Step(2);
    m().OnPause();
    EXPECT_FALSE(scene.pause->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameManagerTest, TheLastOfSeveralCrashSoundsNeverPlays) {
    std::vector<int> played(scene.deathSounds.size(), 0);
    for (int i = 0; i < 200; ++i) {
        // Stopping every source first means that isPlaying afterwards marks only the sound chosen
        // in this round.
        for (auto* s : scene.deathSounds) s->Stop();
        m().PlayRandomPlayerDeathSound();
        for (size_t k = 0; k < played.size(); ++k) played[k] += scene.deathSounds[k]->isPlaying();
    }
    // With three sounds the choice is between indexes 0 and 1. Two hundred rounds make it
    // practically impossible for either to be missed by chance if both are about equally likely.
    EXPECT_GT(played[0], 0);
    EXPECT_GT(played[1], 0);
    EXPECT_EQ(played[2], 0);
}

// Leaving out the last sound would leave nothing to choose from when there is just one, so that
// case has to play index 0.
TEST(GameManagerSounds, ASingleCrashSoundAlwaysPlays) {
    ResetForTest();
    FlowScene scene = FlowScene::Build(1);
    Step();
    scene.manager->PlayRandomPlayerDeathSound();
    EXPECT_TRUE(scene.deathSounds[0]->isPlaying());
}

}  // namespace
}  // namespace game
