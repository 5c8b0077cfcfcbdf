// The fifteen completion runs, headless: each level's recorded track ridden from a fresh game to
// the finish. Reports the whole set's wall time and each level's simulation speed (game seconds
// per wall second of riding, the scene load aside) as a multiple of real time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/persistence/GameConstants.h"
#include "game/riding/tracks/Track.h"
#include "game/composition/TrackRide.h"

namespace {

void AllFifteenLevels(benchmark::State& state) {
    double slowest = 1e9, loads = 0.0;
    int failed = 0;
    for (auto _ : state) {
        loads = 0.0;
        for (int level = 0; level < game::GameConstants::MaxLevelCount; ++level) {
            std::string error;
            auto track = game::Track::Load(game::Track::PathFor(level), error);
            if (!track) {
                ++failed;
                continue;
            }
            long frames = static_cast<long>(track->frames.size());
            game::RideOutcome ride = game::TrackRide::Run(*track, frames, {}, false, frames);
            failed += ride.victory ? 0 : 1;
            loads += ride.loadSeconds;
            double riding = ride.wallSeconds - ride.loadSeconds;
            if (riding > 0.0) slowest = std::min(slowest, ride.gameTime / riding);
        }
    }
    state.counters["slowestLevelSpeed_x_realtime"] = slowest;
    state.counters["sceneLoads_s"] = loads;
    state.counters["unfinished"] = failed;
}
BENCHMARK(AllFifteenLevels)->Unit(benchmark::kSecond)->Iterations(1);

void OneLevelRide(benchmark::State& state) {
    int level = static_cast<int>(state.range(0));
    std::string error;
    auto track = game::Track::Load(game::Track::PathFor(level), error);
    if (!track) {
        state.SkipWithError(error.c_str());
        return;
    }
    long frames = static_cast<long>(track->frames.size());
    double gameTime = 0.0, riding = 0.0;
    for (auto _ : state) {
        game::RideOutcome ride = game::TrackRide::Run(*track, frames, {}, false, frames);
        gameTime += ride.gameTime;
        riding += ride.wallSeconds - ride.loadSeconds;
    }
    state.counters["speed_x_realtime"] = riding > 0.0 ? gameTime / riding : 0.0;
}
BENCHMARK(OneLevelRide)->DenseRange(0, 14)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
