#include "game/infrastructure/TempLevelDataManager.h"

#include <algorithm>

namespace game {

void TempLevelDataManager::IncrementCrashCount() {
    IncrementCrashCount(1);
}

void TempLevelDataManager::IncrementCrashCount(int value) {
    _totalCrashes += value;
    RaiseCrashCountChange();
}

void TempLevelDataManager::CleanCrashCount() {
    _totalCrashes = 0;
    RaiseCrashCountChange();
}

void TempLevelDataManager::RaiseCrashCountChange() {
    if (OnCrashCountChange.HasSubscribers()) OnCrashCountChange.Raise();
}

void TempLevelDataManager::SetCurrentCheckPoint(const glm::vec3& point) {
    _currentCheckpoint = point;
    _hasCheckpointBeenSet = true;
}

bool TempLevelDataManager::IdPresent(const std::string& id) const {
    // Exact match by linear search; an empty list gives false.
    return std::find(_idsContainer.begin(), _idsContainer.end(), id) != _idsContainer.end();
}

void TempLevelDataManager::Cleanup() {
    _hasCheckpointBeenSet = false;
    _totalCrashes = 0;  // quietly: the next level's HUD reads it when it starts
    _idsContainer.clear();
    OnCrashCountChange.Clear();
    _currentCheckpointTimer = 0.0f;
    _score = 0;
    _cheatUsed = false;
}

}  // namespace game
