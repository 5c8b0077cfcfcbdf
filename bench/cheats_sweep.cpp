// The cheat window's level sweep on a real save file: "unlock all levels" then "lock all levels"
// (999 keys each) as the window runs them, one commit per sweep, beside the same writes made key by
// key, each its own commit. Compare the two rows of one run: the ratio is what the single commit buys.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"
#include "game/cheats/CheatsWindow.h"
#include "game/persistence/PrefsKeys.h"
#include "tests/support/TempFolder.h"

namespace {

double Min(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}
double Max(const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
}

void BM_CheatSweepsOneCommitEach(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    testing_support::TempFolder folder;
    engine::PrefsStore::OpenShared(folder.File("prefs.db"));
    game::cheats::CheatsWindow window;
    for (auto _ : state) {
        window.UnLockAllLevels();
        window.LockAllLevels();
    }
    engine::PrefsStore::ResetShared();
}
BENCHMARK(BM_CheatSweepsOneCommitEach)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);

void BM_SameSweepsKeyByKey(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    testing_support::TempFolder folder;
    engine::PrefsStore::OpenShared(folder.File("prefs.db"));
    engine::PrefsStore& store = engine::PrefsStore::Shared();
    for (auto _ : state) {
        for (int level = 1; level < game::cheats::CheatsWindow::LevelCount; ++level)
            store.SetInt(game::PrefsKeys::Indexed(game::PrefsKeys::LevelStatus, level), 1);
        for (int level = 1; level < game::cheats::CheatsWindow::LevelCount; ++level)
            store.DeleteKey(game::PrefsKeys::Indexed(game::PrefsKeys::LevelStatus, level));
    }
    engine::PrefsStore::ResetShared();
}
BENCHMARK(BM_SameSweepsKeyByKey)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);

}  // namespace

BENCHMARK_MAIN();
