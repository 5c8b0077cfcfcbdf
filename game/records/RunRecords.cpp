#include "game/records/RunRecords.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/core/Time.h"
#include "engine/store/PrefsStore.h"
#include "game/level/LevelFile.h"
#include "game/localisation/LocalNumbers.h"
#include "game/persistence/GameConstants.h"
#include "game/persistence/PrefsKeys.h"
#include "game/records/ReplayLibrary.h"

namespace game {

namespace {

constexpr PrefsKey kBestTime = PrefsKeys::Lookup(PrefsKeys::BestTime);

std::optional<FinishRecord>& Finish() {
    static std::optional<FinishRecord> finish;
    return finish;
}
std::optional<Replay>& Last() {
    static std::optional<Replay> last;
    return last;
}
std::map<int, std::optional<std::array<uint32_t, 3>>>& MedalCache() {
    static std::map<int, std::optional<std::array<uint32_t, 3>>> cache;
    return cache;
}

uint32_t ToSteps(float seconds) {
    return static_cast<uint32_t>(std::lround(seconds / engine::Time::fixedDeltaTime));
}

bool ValidLevel(int level) { return level >= 0 && level < GameConstants::MaxLevelCount; }

}  // namespace

uint32_t RunRecords::BestTime(int level) {
    if (!ValidLevel(level)) return 0;
    int32_t steps = engine::PrefsStore::Shared().GetInt(PrefsKeys::Indexed(kBestTime.key, level), kBestTime.intDefault);
    return steps > 0 ? static_cast<uint32_t>(steps) : 0;  // a damaged negative value reads as no time
}

std::optional<std::array<uint32_t, 3>> RunRecords::MedalSteps(int level) {
    auto& cache = MedalCache();
    auto found = cache.find(level);
    if (found != cache.end()) return found->second;
    std::optional<std::array<uint32_t, 3>> steps;
    if (ValidLevel(level))
        if (auto definition = LevelFile::LoadLevel(level); definition && definition->medals)
            steps = std::array<uint32_t, 3>{ToSteps(definition->medals->gold), ToSteps(definition->medals->silver),
                                            ToSteps(definition->medals->bronze)};
    cache[level] = steps;
    return steps;
}

Medal RunRecords::MedalFor(int level, uint32_t steps) {
    auto medals = MedalSteps(level);
    if (!medals || steps == 0) return Medal::None;
    if (steps <= (*medals)[0]) return Medal::Gold;
    if (steps <= (*medals)[1]) return Medal::Silver;
    if (steps <= (*medals)[2]) return Medal::Bronze;
    return Medal::None;
}

const char* RunRecords::MedalKey(Medal medal) {
    switch (medal) {
        case Medal::Gold: return "GOLD";
        case Medal::Silver: return "SILVER";
        case Medal::Bronze: return "BRONZE";
        case Medal::None: break;
    }
    return "";
}

glm::vec4 RunRecords::MedalColour(Medal medal) {
    switch (medal) {
        case Medal::Gold: return {1.0f, 0.84f, 0.25f, 1.0f};
        case Medal::Silver: return {0.82f, 0.85f, 0.9f, 1.0f};
        case Medal::Bronze: return {0.85f, 0.55f, 0.3f, 1.0f};
        case Medal::None: break;
    }
    return glm::vec4(1.0f);
}

FinishRecord RunRecords::NoteFinish(int level, uint32_t steps) {
    FinishRecord record;
    record.level = level;
    record.steps = steps;
    record.previousBest = BestTime(level);
    record.newBest = ValidLevel(level) && steps > 0 && (record.previousBest == 0 || steps < record.previousBest);
    if (record.newBest)
        engine::PrefsStore::Shared().SetInt(PrefsKeys::Indexed(kBestTime.key, level), static_cast<int32_t>(steps));
    Finish() = record;
    return record;
}

const std::optional<FinishRecord>& RunRecords::LastFinish() { return Finish(); }

void RunRecords::RunComplete(const Replay& run) {
    Last() = run;
    const auto& finish = Finish();
    bool best = run.outcome == ReplayOutcome::Finished && !run.cheated && run.startSteps == 0 && finish && finish->newBest &&
                finish->level == run.level && finish->steps == run.timeSteps;
    if (best) ReplayLibrary::SetBestRun(run);
}

const std::optional<Replay>& RunRecords::LastRun() { return Last(); }

std::string RunRecords::FormatTime(uint32_t steps) {
    // A step is exactly two hundredths.
    uint64_t hundredths = static_cast<uint64_t>(steps) * 2;
    char text[32];
    std::snprintf(text, sizeof text, "%llu:%02llu.%02llu", static_cast<unsigned long long>(hundredths / 6000),
                  static_cast<unsigned long long>(hundredths / 100 % 60),
                  static_cast<unsigned long long>(hundredths % 100));
    return text;
}

std::string RunRecords::FormatDifference(int64_t steps) {
    uint64_t hundredths = static_cast<uint64_t>(std::llabs(steps)) * 2;
    char text[32];
    std::snprintf(text, sizeof text, "%c%llu.%02llu", steps < 0 ? '-' : '+',
                  static_cast<unsigned long long>(hundredths / 100), static_cast<unsigned long long>(hundredths % 100));
    return text;
}

std::string RunRecords::ShownTime(uint32_t steps) {
    return Localisationw::Scripts::LocalNumbers::Digits(FormatTime(steps));
}

std::string RunRecords::ShownDifference(int64_t steps) {
    return Localisationw::Scripts::LocalNumbers::Digits(FormatDifference(steps));
}

bool RunRecords::GhostShown() {
    constexpr PrefsKey key = PrefsKeys::Lookup(PrefsKeys::GhostShown);
    return engine::PrefsStore::Shared().GetInt(key.key, key.intDefault) != 0;
}

void RunRecords::SetGhostShown(bool shown) {
    engine::PrefsStore::Shared().SetInt(PrefsKeys::GhostShown, shown ? 1 : 0);
}

void RunRecords::Reset() {
    Finish().reset();
    Last().reset();
    MedalCache().clear();
}

}  // namespace game
