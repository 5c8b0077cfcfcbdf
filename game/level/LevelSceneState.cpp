/*
 * Drops the level scene's static state class by class, then resets the riding state and clears the
 * asset cache.
 */
#include "game/level/LevelSceneState.h"

#include "game/hud/GUIManager.h"
#include "game/level/CustomRewardRetry.h"
#include "game/level/GameManager.h"
#include "game/level/LevelAssetCache.h"
#include "game/level/LevelManager.h"
#include "game/level/TimerController.h"
#include "game/riding/RidingState.h"
#include "game/riding/SmoothFollow.h"
#include "game/settings/SettingsController.h"

namespace game {

void ResetLevelSceneState() {
    GameManager::ResetStatics();
    // This and the timer's reset clear only the Agent handle, which OnCreate fills again, so
    // calling them after a new scene's components are created would leave Agent empty.
    LevelManager::ResetStatics();
    TimerController::ResetStatics();
    GUIManager::ResetStatics();
    CustomRewardRetry::ResetStatics();
    SmoothFollow::ResetStatics();
    SettingsController::ResetStatics();
    ResetRidingState();
    LevelAssetCache::Clear();
}

}  // namespace game
