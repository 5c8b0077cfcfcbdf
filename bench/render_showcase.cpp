// Frame time of the showcase at 1280x720 in a real window (under Xvfb with Mesa's llvmpipe in CI):
// vsync and the frame limiter off, every frame timed from event poll to swap. Reports the median
// and 99th percentile, the draw calls of a frame and the process's peak memory.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "app/AppLoop.h"
#include "engine/render/Renderer.h"
#include "app/sim/showcase/ShowcaseScene.h"
#include "game/composition/ProcessState.h"

namespace {

constexpr int kWarmupFrames = 60;  // first uploads, shader compiles, the caches filling
constexpr int kTimedFrames = 1200;

// CPU time of every thread of the process (the software rasteriser's workers included): a
// steadier measure of the work a frame takes than wall time when the machine is busy.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    size_t index = std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5));
    return values[index];
}

void BM_ShowcaseFrame(benchmark::State& state) {
    for (auto _ : state) {
        game::ResetProcessState();
        std::vector<double> frames;
        frames.reserve(kWarmupFrames + kTimedFrames);
        int drawCalls = 0;
        long triangles = 0;
        double cpuAtTimedStart = 0.0, cpuAtEnd = 0.0;
        double heapMB = 0.0;
        engine::AppOptions options;
        options.width = 1280;
        options.height = 720;
        options.vsync = false;
        options.frames = kWarmupFrames + kTimedFrames;
        options.onStarted = [] { engine::showcase::BuildShowcaseScene(); };
        options.onFrameDone = [&](double seconds) {
            frames.push_back(seconds);
            if (frames.size() == kWarmupFrames) cpuAtTimedStart = ProcessCpuSeconds();
            if (frames.size() == kWarmupFrames + kTimedFrames) {
                cpuAtEnd = ProcessCpuSeconds();
                heapMB = mallinfo2().uordblks / 1048576.0;  // ours and the driver's, still held
            }
            if (engine::AppLoop::renderer()) {
                drawCalls = engine::AppLoop::renderer()->stats().drawCalls;
                triangles = engine::AppLoop::renderer()->stats().triangles;
            }
        };
        if (int code = engine::AppLoop::Run(options); code != 0) {
            state.SkipWithError("the showcase could not open its window (no display?)");
            return;
        }
        std::vector<double> timed(frames.begin() + kWarmupFrames, frames.end());
        state.SetIterationTime(Percentile(timed, 0.5) * timed.size());
        state.counters["median_ms"] = Percentile(timed, 0.5) * 1e3;
        state.counters["p99_ms"] = Percentile(timed, 0.99) * 1e3;
        state.counters["max_ms"] = *std::max_element(timed.begin(), timed.end()) * 1e3;
        state.counters["fps_median"] = 1.0 / Percentile(timed, 0.5);
        state.counters["cpu_ms_per_frame"] = (cpuAtEnd - cpuAtTimedStart) / kTimedFrames * 1e3;
        state.counters["draw_calls"] = drawCalls;
        state.counters["triangles"] = double(triangles);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["peak_rss_MB"] = usage.ru_maxrss / 1024.0;
        state.counters["heap_in_use_MB"] = heapMB;
        game::ResetProcessState();
    }
}
BENCHMARK(BM_ShowcaseFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
