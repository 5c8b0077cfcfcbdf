#pragma once
// Runs the end of a level and the screens around play: the victory popup with its reward, the
// failure popup in its forms (failed, time out, crash after a checkpoint), the pause screen and
// every way out of them. Pays coins, unlocks the next level, keeps the counters.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Button;
class Text;
}  // namespace engine

namespace game {

class AudioManager;
class TempLevelDataManager;

class GameManager : public engine::Component {
public:
    static engine::Ref<GameManager> Agent;

    engine::Ref<AudioManager> _audio;
    engine::Ref<engine::SceneObject> WinPanel;
    engine::Ref<engine::Button> NextButton;
    engine::Ref<engine::Button> NextButtonCheckpoint;
    engine::Ref<engine::SceneObject> LoadingBG;
    engine::Ref<engine::SceneObject> PauseHUD;
    engine::Ref<engine::SceneObject> FailedHUD;
    engine::Ref<engine::SceneObject> VictoryHUD;
    engine::Ref<engine::SceneObject> GameplayGUI;
    engine::Ref<engine::AudioSource> WinSound;
    engine::Ref<engine::AudioSource> LoseSound;
    engine::Ref<engine::Text> MC_TimerText, MC_LevelCompleteScoreText, MC_StuntsText, MC_TotalCoinsText;
    engine::Ref<engine::Text> MF_TimerText, MF_LevelCompleteScoreText, MF_StuntsText, MF_TotalCoinsText;
    std::vector<engine::Ref<engine::AudioSource>> PlayerDeathSounds;
    engine::Ref<engine::SceneObject> DoubleRewardsButton;
    // The respawn offer inside the failure popup's checkpoint form (shown with that form).
    engine::Ref<engine::SceneObject> RespawnOffer;
    // The failure popup's one line that says why the level ended (crashed, time is up).
    engine::Ref<engine::Text> FailureCauseText;

    engine::Event<> OnVictoryAction;
    engine::Event<> OnFail;
    engine::Event<> OnTryAgain;

    bool IsVicotory() const { return _isVicotory; }
    bool IsFail() const { return _isFail; }
    int TotalScore() const { return _totalScore; }

    void OnVictory();
    void OnFailed();
    void OnTryAgainWindow();
    void OnFailedInstant();
    void OnPause();
    void OnResume();
    void OnHome();
    void OnRestart();
    void OnReloadLevelAtCheckpoint();
    void OnLevels();
    void giveX2CoinsReward();
    void SkipLevel();
    void HomeAfterAD();
    void OnLevelsAfterAD();
    void RematchAfterAD();
    void PlayRandomPlayerDeathSound();
    void OnWatchedVideo_Respawn() { canRespawn = true; }
    bool GetCanRespawn() const { return canRespawn; }
    void showskipLevel();
    // The rewarded-video buttons of the original flow; the game has no adverts.
    void watchX2CoinsRewardedAD() {}
    void watchSkipLevelRewardedAD() {}
    void OnShowRewardedRetry() {}
    void OnBthClick_Respawn() {}

    // The respawn offer's accept button: grants the in-place respawn, closes the popup, brings the
    // HUD back and lets the countdown run again once the fresh bike stands at the checkpoint.
    void OnRespawnAccepted();
    // The respawn offer's decline button.
    void OnRespawnDeclined();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static void ResetStatics() { Agent.Reset(); }

private:
    enum class FailKind { Failed, TryAgain, TimeOut };
    void Fail(FailKind kind);
    void SwitchResumeButton(bool isReloadCheckpoint);
    void SettleVictory();
    engine::Routine ShowVictoryPopup();
    engine::Routine ShowFailedPopup(float seconds, bool isResumeCheckpoint);
    engine::Routine LoadAsyncScene(int sceneIndex);
    engine::Routine ResumeAfterRespawn();
    static std::string SceneKey();
    int HudScore() const;
    std::string TimerLabel() const;
    void ShowPopup(engine::SceneObject* popup);

    bool canRespawn = false;
    bool _isVicotory = false;
    bool _isFail = false;
    int _totalScore = 0;
    // The settled win: what the victory popup shows once its wait is over.
    bool _victorySettled = false;
    int _levelBonus = 0;
    std::string _stuntsText;
    TempLevelDataManager* _tempLevelData = nullptr;
    engine::RoutineHandle _failedPopup;
};

}  // namespace game
