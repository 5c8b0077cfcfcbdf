#include "game/level/LevelRideSide.h"

#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/TimerController.h"

namespace game {

void LevelRideSide::FinishReached() {
    if (LevelManager* level = LevelManager::Agent.Get()) level->ShowFireworks();
    if (GameManager* manager = GameManager::Agent.Get()) manager->OnVictory();
}

void LevelRideSide::PlayRiderDeathSound() {
    if (GameManager* manager = GameManager::Agent.Get()) manager->PlayRandomPlayerDeathSound();
}

void LevelRideSide::RunFailed() {
    if (GameManager* manager = GameManager::Agent.Get()) manager->OnFailed();
}

void LevelRideSide::OfferTryAgain() {
    if (GameManager* manager = GameManager::Agent.Get()) manager->OnTryAgainWindow();
}

bool LevelRideSide::CanRespawn() const {
    GameManager* manager = GameManager::Agent.Get();
    return manager && manager->GetCanRespawn();
}

std::optional<float> LevelRideSide::LevelTime() const {
    if (TimerController* timer = TimerController::Agent.Get()) return timer->MTimer();
    return std::nullopt;
}

void LevelRideSide::RevertLevelTime() {
    if (TimerController* timer = TimerController::Agent.Get()) timer->RevertWithSaveTimer();
}

std::optional<RideLevel::RunEndEvents> LevelRideSide::RunEnds() const {
    GameManager* manager = GameManager::Agent.Get();
    if (!manager) return std::nullopt;
    return RunEndEvents{manager, &manager->OnFail, &manager->OnTryAgain, &manager->OnVictoryAction};
}

void LevelRideSide::Install() {
    static LevelRideSide side;
    RideLevel::Install(side);
}

}  // namespace game
