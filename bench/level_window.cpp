// The windowed frame time of a level at 1280x720 (under Xvfb with software rendering in CI):
// median and 99th percentile of whole frames, vsync and the frame limiter off, and the process's
// CPU time per frame over the same frames (the software rasteriser's threads included).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "app/AppLoop.h"
#include "game/composition/ProcessState.h"
#include "game/level/LevelFile.h"
#include "game/persistence/GameData.h"
#include "game/riding/RidingBot.h"

namespace {

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

void BM_WindowedLevelFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under Xvfb)");
        return;
    }
    std::vector<double> frames;
    double cpuStart = 0.0, cpuEnd = 0.0;
    for (auto _ : state) {
        game::ResetProcessState();
        engine::Input::Install(false);
        engine::AppOptions options;
        options.title = "Skarvelo benchmark";
        options.vsync = false;
        options.frames = 720;
        options.fixedDelta = 1.0f / 60.0f;
        options.onStarted = [] {
            game::GameData::CurrentLevel = 0;
            engine::SceneManager::LoadScene("Game");
            engine::Runtime::Get().FlushDeferred();
            auto& bot = engine::SceneObject::Create("RidingBot").AddComponent<game::RidingBot>();
            std::vector<std::vector<glm::vec2>> strips;
            if (auto level = game::LevelFile::LoadLevel(0))
                for (auto& strip : level->ground) strips.push_back(strip.points);
            bot.SetCourse(strips);
        };
        int counted = 0;
        options.onFrameDone = [&](double seconds) {
            if (++counted == 60) cpuStart = ProcessCpuSeconds();
            if (counted > 60) frames.push_back(seconds * 1000.0);  // past the first second's warm-up
            cpuEnd = ProcessCpuSeconds();
        };
        if (engine::AppLoop::Run(options) != 0) state.SkipWithError("the window or renderer failed");
        engine::Runtime::Reset();
    }
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["cpu_ms_per_frame"] = (cpuEnd - cpuStart) * 1000.0 / static_cast<double>(frames.size());
}
BENCHMARK(BM_WindowedLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
