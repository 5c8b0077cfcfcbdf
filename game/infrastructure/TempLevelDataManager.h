#pragma once
// The record of the level attempt in progress: respawn point, countdown at the checkpoint, taken
// checkpoints, crashes and flip score. Held by the persistent container, so it survives the
// reload of "Game" that resumes at a checkpoint; nothing of it is stored on disk.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"

namespace game {

class TempLevelDataManager {
public:
    engine::Event<> OnCrashCountChange;

    const glm::vec3& CurrentCheckpoint() const { return _currentCheckpoint; }
    int TotalCrashes() const { return _totalCrashes; }
    float CurrentCheckpointTimer() const { return _currentCheckpointTimer; }
    int Score() const { return _score; }

    void ResetScore(int value) { _score = value; }
    void IncrementScore(int value) { _score += value; }

    void IncrementCrashCount();
    void IncrementCrashCount(int value);
    void CleanCrashCount();

    void SetCheckpointTime(float value) { _currentCheckpointTimer = value; }
    void SetCurrentCheckPoint(const glm::vec3& point);
    bool HasCheckpointBeenSet() const { return _hasCheckpointBeenSet; }

    bool IdPresent(const std::string& id) const;
    // Does not look for duplicates.
    void AddId(const std::string& id) { _idsContainer.push_back(id); }

    // A developer cheat changed this attempt (free movement, teleport, countdown extension): the
    // records never take it as a best time. Kept across a resume at a checkpoint.
    void MarkCheatUsed() { _cheatUsed = true; }
    bool CheatUsed() const { return _cheatUsed; }

    // Back to a fresh attempt. The checkpoint position stays, but reads as unset.
    void Cleanup();

private:
    void RaiseCrashCountChange();

    std::vector<std::string> _idsContainer;
    glm::vec3 _currentCheckpoint{0.0f};
    int _totalCrashes = 0;
    float _currentCheckpointTimer = 0.0f;
    int _score = 0;
    bool _hasCheckpointBeenSet = false;
    bool _cheatUsed = false;
};

}  // namespace game
