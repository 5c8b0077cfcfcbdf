#pragma once
// The player's records: the best time of each level (kept in the progress store, in physics
// steps of level time), the medal a time wins (from the level file's medal times), the last
// finish (for the victory popup) and the last run recorded (to watch or save).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "game/records/Replay.h"

namespace game {

enum class Medal { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

struct FinishRecord {
    int level = -1;
    uint32_t steps = 0;
    uint32_t previousBest = 0;  // 0: the first finish of the level
    bool newBest = false;
};

class RunRecords {
public:
    // 0 when the level has not been finished.
    static uint32_t BestTime(int level);
    static Medal MedalFor(int level, uint32_t steps);
    static Medal BestMedal(int level) { return MedalFor(level, BestTime(level)); }
    // Medal times of a level in steps (gold, silver, bronze), when its file has them.
    static std::optional<std::array<uint32_t, 3>> MedalSteps(int level);
    // "GOLD", "SILVER", "BRONZE" or "" (the language file keys of the medal names).
    static const char* MedalKey(Medal medal);
    // The colour a medal is drawn in (plain white for none).
    static glm::vec4 MedalColour(Medal medal);

    // A finish: keeps the time if it beats the best. Called once per finished run.
    static FinishRecord NoteFinish(int level, uint32_t steps);
    static const std::optional<FinishRecord>& LastFinish();
    // A recording is complete: it becomes the run to watch or save, and, when it is the level's
    // new best ridden from the start, the level's best run (the ghost to race).
    static void RunComplete(const Replay& run);
    static const std::optional<Replay>& LastRun();

    // Level time as the game shows it: "0:32.46" (minutes, seconds, hundredths).
    static std::string FormatTime(uint32_t steps);
    // A signed difference: "+1.24", "-0.36".
    static std::string FormatDifference(int64_t steps);
    // The same as the player reads them: in the digits of the game's language, as the countdown.
    static std::string ShownTime(uint32_t steps);
    static std::string ShownDifference(int64_t steps);

    // The settings' ghost switch (on unless switched off).
    static bool GhostShown();
    static void SetGhostShown(bool shown);

    static void Reset();
};

}  // namespace game
