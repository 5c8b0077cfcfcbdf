#include "game/level/GameManager.h"

#include <random>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/GUIManager.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelRideSide.h"
#include "game/level/TimerController.h"
#include "game/persistence/GameData.h"
#include "game/persistence/Preferences.h"
#include "game/riding/Checkpoint.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/settings/AudioManager.h"
#include "game/localisation/LocalNumbers.h"
#include "game/localisation/Localisation.h"

namespace game {

using Localisationw::Scripts::LocalNumbers;

engine::Ref<GameManager> GameManager::Agent;

namespace {
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}
// An unset reference counts as not shown, so a scene without that popup still passes the guards
// built on this.
bool ActiveSelf(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
bool ShownInScene(const engine::Ref<engine::SceneObject>& object) { return object && object->activeInHierarchy(); }
void RaiseIAPCounterAfterTwoCompletions() {
    if (Preferences::LevelCompleteCounter() > 1) Preferences::SetIAPPopupCounter(Preferences::IAPPopupCounter() + 1);
}
}  // namespace

void GameManager::OnCreate() {
    Agent.Reset(this);
    LevelRideSide::Install();
}

void GameManager::OnStart() {
    // Without the container the pointer stays null, which the methods that clean the record check
    // for.
    if (ManagersContainer* container = ManagersContainer::Instance())
        _tempLevelData = &container->TempLevelDataManager();
}

void GameManager::OnDestroy() {
    OnVictoryAction.Clear();
    OnFail.Clear();
    OnTryAgain.Clear();
}

std::string GameManager::SceneKey() { return engine::SceneManager::GetActiveScene().name(); }

int GameManager::HudScore() const {
    GUIManager* hud = GUIManager::Agent.Get();
    std::string text = hud ? hud->ScoreTextValue() : std::string();
    // The label holds the bare number in the player's digits.
    return static_cast<int>(LocalNumbers::Read(text));
}

std::string GameManager::TimerLabel() const {
    TimerController* timer = TimerController::Agent.Get();
    return timer ? timer->TimerText() : std::string();
}

// ---- Victory ----

void GameManager::OnVictory() {
    if (ActiveSelf(FailedHUD)) return;
    if (TimerController* timer = TimerController::Agent.Get()) timer->canRunTimer = false;
    if (WinSound) WinSound->Play();
    _isVicotory = true;
    SettleVictory();
    StartRoutine(ShowVictoryPopup());
    OnVictoryAction.Raise();
}

// The win is paid the moment the finish is touched, in one commit, and only once: a player who
// leaves (or pauses and leaves) before the popup shows keeps the coins, the win and the next level.
void GameManager::SettleVictory() {
    if (_victorySettled) return;
    _victorySettled = true;
    engine::PrefsStore::Transaction win;
    RaiseIAPCounterAfterTwoCompletions();
    Preferences::SetDefaultRateCounter(Preferences::DefaultRateCounter() + 1);
    Preferences::SetLevelCompleteCounter(Preferences::LevelCompleteCounter() + 1);
    GameData::SetTotalWins(GameData::GetTotalWins() + 1);
    _levelBonus = 1000 + 500 * GameData::CurrentLevel;
    GUIManager* hud = GUIManager::Agent.Get();
    _stuntsText = hud ? hud->ScoreTextValue() : LocalNumbers::Integer(0);
    _totalScore = _levelBonus + HudScore();
    GameData::AddTotalCoins(_totalScore);
    GameData::SetLevelUnlockStatus(GameData::CurrentLevel + 1);
}

engine::Routine GameManager::ShowVictoryPopup() {
    co_await engine::WaitSeconds{2.0f};
    SetActive(GameplayGUI, false);
    SetActive(VictoryHUD, true);
    SetText(MC_TimerText, TimerLabel());
    SetText(MC_LevelCompleteScoreText, LocalNumbers::Integer(_levelBonus));
    SetText(MC_StuntsText, _stuntsText);
    SetText(MC_TotalCoinsText, LocalNumbers::Integer(_totalScore));
}

// ---- Failure ----

void GameManager::OnFailed() { Fail(FailKind::Failed); }
void GameManager::OnTryAgainWindow() { Fail(FailKind::TryAgain); }
void GameManager::OnFailedInstant() { Fail(FailKind::TimeOut); }

void GameManager::Fail(FailKind kind) {
    if (ActiveSelf(VictoryHUD)) return;
    if (TimerController* timer = TimerController::Agent.Get()) timer->canRunTimer = false;
    if (_audio) {
        for (auto& source : _audio->BackgroundSoundSources) {
            if (!source) continue;
            source->Stop();
            source->SetClip(nullptr);
            source->SetMute(true);
        }
    }
    if (kind == FailKind::Failed) _isFail = true;
    // Every failure but a time-out comes from the rider touching down (a death zone included).
    SetText(FailureCauseText, Localisationw::Scripts::Localisation::GetString(
                                  kind == FailKind::TimeOut ? "TIME OUT" : "YOU CRASHED", &gameObject()));
    if (LoseSound) LoseSound->Play();
    float wait = kind == FailKind::TimeOut ? 0.0f : 2.0f;
    _failedPopup = StartRoutine(ShowFailedPopup(wait, kind == FailKind::TryAgain));
    if (kind == FailKind::TryAgain) OnTryAgain.Raise();
    else OnFail.Raise();
}

void GameManager::SwitchResumeButton(bool isReloadCheckpoint) {
    // Both buttons occupy the same slot in the popup, so one goes on as the other goes off.
    if (NextButtonCheckpoint) NextButtonCheckpoint->gameObject().SetActive(isReloadCheckpoint);
    if (NextButton) NextButton->gameObject().SetActive(!isReloadCheckpoint);
    // The in-place respawn needs a checkpoint taken in this scene load.
    SetActive(RespawnOffer, isReloadCheckpoint && Checkpoint::lastPoint.IsLive());
}

// Remembers the level as the last one failed, but only while its successor is still locked, and
// skips the write when it is already recorded.
void GameManager::showskipLevel() {
    int level = GameData::CurrentLevel;
    if (level != Preferences::LastMissionFailed() && GameData::GetLevelUnlockStatus(level + 1) == 0)
        Preferences::SetLastMissionFailed(level);
}

engine::Routine GameManager::ShowFailedPopup(float seconds, bool isResumeCheckpoint) {
    SwitchResumeButton(isResumeCheckpoint);
    showskipLevel();
    RaiseIAPCounterAfterTwoCompletions();
    // A zero wait still lets the frame that timed out finish first.
    if (seconds > 0.0f) co_await engine::WaitSeconds{seconds};
    else co_await engine::NextFrame{};
    GameData::SetTotalLoses(GameData::GetTotalLoses() + 1);
    SetText(MF_TimerText, TimerLabel());
    SetText(MF_LevelCompleteScoreText, LocalNumbers::Integer(0));
    GUIManager* hud = GUIManager::Agent.Get();
    SetText(MF_StuntsText, hud ? hud->ScoreTextValue() : LocalNumbers::Integer(0));
    _totalScore = HudScore();
    SetText(MF_TotalCoinsText, LocalNumbers::Integer(_totalScore));
    SetActive(GameplayGUI, false);
    SetActive(FailedHUD, true);
}

// ---- Pause ----

namespace {

// Game time stands still under the pause screen, and so must the bike's engine; the music plays on.
void PauseBikeSounds(bool paused) {
    // Bikes are looked up on each call, because a respawn replaces the bike and a stored list
    // would go stale.
    for (auto* bike : engine::Runtime::Get().FindAll<Motorcycle_Controller>())
        for (auto* sound : bike->gameObject().GetComponentsInChildren<engine::AudioSource>()) {
            if (paused) sound->Pause();
            else sound->UnPause();
        }
}

}  // namespace

void GameManager::OnPause() {
    if (ShownInScene(VictoryHUD) || ShownInScene(FailedHUD)) return;
    engine::Time::SetTimeScale(0.0f);
    SetActive(GameplayGUI, false);
    SetActive(PauseHUD, true);
    PauseBikeSounds(true);
    // A quiet moment: try again whatever the disk refused earlier.
    engine::PrefsStore::Shared().RetryPendingWrites();
}

void GameManager::OnResume() {
    engine::Time::SetTimeScale(1.0f);
    SetActive(GameplayGUI, true);
    SetActive(PauseHUD, false);
    PauseBikeSounds(false);
}

// ---- Sounds ----

void GameManager::PlayRandomPlayerDeathSound() {
    if (PlayerDeathSounds.empty()) return;
    // The upper bound is exclusive and one short, as the crash sounds have always been drawn:
    // the last of two or more never plays.
    static std::mt19937 random{std::random_device{}()};
    int count = static_cast<int>(PlayerDeathSounds.size());
    // With three sounds the draw is 0 or 1, and with two it is always 0. A single sound bypasses
    // the draw, whose upper bound would be -1.
    int index = count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 2)(random);
    if (PlayerDeathSounds[index]) PlayerDeathSounds[index]->Play();
}

// ---- Respawn offer ----

void GameManager::OnRespawnAccepted() {
    // Needs a checkpoint to return to, and a level already won is not reopened.
    if (!Checkpoint::lastPoint || _isVicotory) return;
    OnWatchedVideo_Respawn();
    // Keeps a popup that is still waiting from appearing over the resumed ride.
    StopRoutine(_failedPopup);
    SetActive(RespawnOffer, false);
    SetActive(FailedHUD, false);
    SetActive(GameplayGUI, true);
    StartRoutine(ResumeAfterRespawn());
}

void GameManager::OnRespawnDeclined() {
    SetActive(RespawnOffer, false);
    // Fails again, now as Failed: this sets _isFail and swaps the checkpoint button for the plain
    // retry button.
    OnFailed();
}

engine::Routine GameManager::ResumeAfterRespawn() {
    // The crashed bike replaces itself in its next frame; the fresh one clears the crash flags.
    co_await engine::WaitUntil{[] { return !Motorcycle_Controller::crash; }};
    // One respawn per offer: a later crash goes through the popup again.
    canRespawn = false;
    // Play is running again, so the attempt no longer counts as failed.
    _isFail = false;
    if (_audio)
        for (auto& source : _audio->BackgroundSoundSources)
            if (source) source->SetMute(false);
    // Fail removed the clips, so unmuting alone would leave the sources silent.
    if (LevelManager* level = LevelManager::Agent.Get()) level->RestartMusic();
    if (TimerController* timer = TimerController::Agent.Get()) timer->canRunTimer = true;
}

}  // namespace game
