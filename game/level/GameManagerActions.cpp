// The ways out of the popups: home, restart, reload at the checkpoint, next level, skip level,
// the double reward, and the loads through the backdrop.
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/SceneLoader.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/level/GameManager.h"
#include "game/persistence/GameConstants.h"
#include "game/persistence/GameData.h"
#include "game/persistence/Preferences.h"
#include "game/persistence/PrefsKeys.h"
#include "game/localisation/LocalNumbers.h"

namespace game {

namespace {
// Null without the container; callers then skip the load.
SceneLoader* Loader() {
    ManagersContainer* container = ManagersContainer::Instance();
    return container ? &container->SceneLoader() : nullptr;
}
void RaiseIAPCounterAfterTwoCompletions() {
    if (Preferences::LevelCompleteCounter() > 1) Preferences::SetIAPPopupCounter(Preferences::IAPPopupCounter() + 1);
}
}  // namespace

void GameManager::giveX2CoinsReward() {
    if (DoubleRewardsButton) DoubleRewardsButton->SetActive(false);
    GameData::AddTotalCoins(_totalScore);
    if (MC_TotalCoinsText) MC_TotalCoinsText->SetText(Localisationw::Scripts::LocalNumbers::Integer(2 * _totalScore));
}

void GameManager::OnLevels() {
    // The next level must not inherit the checkpoint, crashes or score of this one.
    if (_tempLevelData) _tempLevelData->Cleanup();
    GameData::CurrentLevel += 1;
    // Levels count from 0. If the maximum were 10, finishing level 9 would give 10, which is set
    // back to 9, and the final panel opens instead of a load.
    if (GameData::CurrentLevel >= GameConstants::MaxLevelCount) {
        GameData::CurrentLevel = GameConstants::MaxLevelCount - 1;
        if (WinPanel) WinPanel->SetActive(true);
        return;
    }
    if (SceneLoader* loader = Loader()) loader->Load(GameConstants::GameSceneKey);
}

void GameManager::OnHome() {
    if (SceneLoader* loader = Loader()) loader->Load(GameConstants::MainMenuSceneKey);
}

void GameManager::OnRestart() {
    // Forgets the checkpoint, so the reloaded scene starts a fresh attempt.
    if (_tempLevelData) _tempLevelData->Cleanup();
    if (SceneLoader* loader = Loader()) loader->Load(SceneKey());
}

// Loads the same scene as OnRestart but leaves the record alone, since the checkpoint in it is
// what the reload resumes from.
void GameManager::OnReloadLevelAtCheckpoint() {
    if (SceneLoader* loader = Loader()) loader->Load(SceneKey());
}

void GameManager::SkipLevel() {
    engine::PrefsStore::Transaction skip;
    Preferences::SetLevelCompleteCounter(Preferences::LevelCompleteCounter() + 1);
    RaiseIAPCounterAfterTwoCompletions();
    GameData::SetLevelUnlockStatus(GameData::CurrentLevel + 1);
    HomeAfterAD();
}

void GameManager::HomeAfterAD() {
    // Must come before the load routine, whose two-second wait runs on game time and would not end
    // at scale 0.
    engine::Time::SetTimeScale(1.0f);
    RaiseIAPCounterAfterTwoCompletions();
    StartRoutine(LoadAsyncScene(1));
}

void GameManager::OnLevelsAfterAD() {
    engine::Time::SetTimeScale(1.0f);
    engine::PrefsStore::Shared().SetString(PrefsKeys::TargetHUD, "Levels");
    StartRoutine(LoadAsyncScene(1));
}

void GameManager::RematchAfterAD() {
    engine::Time::SetTimeScale(1.0f);
    StartRoutine(LoadAsyncScene(engine::SceneManager::GetActiveScene().buildIndex()));
}

// Covers the screen with the backdrop for two seconds, then loads by build index.
engine::Routine GameManager::LoadAsyncScene(int sceneIndex) {
    if (LoadingBG) LoadingBG->SetActive(true);
    co_await engine::WaitSeconds{2.0f};
    engine::SceneManager::LoadScene(sceneIndex);
}

}  // namespace game
