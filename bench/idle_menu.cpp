// The main menu left alone in a real 1280x720 window at the display's frame rate: how many frames
// a second are actually drawn and how much CPU (every thread, the software rasteriser's included)
// a second of waiting costs, against the same menu with still screens drawn anyway.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>

#include "app/AppLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "game/composition/ProcessState.h"

namespace {

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec * 1e-6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec * 1e-6;
}

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct IdleFigures {
    double drawnPerSecond = 0.0, cpuPerSecond = 0.0;
};

// Three seconds of the menu after one second to settle, at the frame cap.
IdleFigures WatchIdleMenu(bool drawOnlyChanges) {
    IdleFigures figures;
    game::ResetProcessState();
    engine::AppOptions options;
    options.sound = false;
    options.onStarted = [drawOnlyChanges] {
        engine::AppLoop::renderer()->SetDrawOnlyChanges(drawOnlyChanges);
        engine::SceneManager::LoadScene(1);
    };
    constexpr int settle = 60, watched = 180;
    int frame = 0, drawn = 0;
    double wall0 = 0.0, cpu0 = 0.0;
    options.frames = settle + watched;
    options.onFrameDone = [&](double) {
        ++frame;
        if (frame == settle) {
            wall0 = WallSeconds();
            cpu0 = CpuSeconds();
        } else if (frame > settle && engine::AppLoop::renderer()->presented()) {
            ++drawn;
        }
        if (frame == settle + watched) {
            const double wall = WallSeconds() - wall0;
            figures.drawnPerSecond = drawn / wall;
            figures.cpuPerSecond = (CpuSeconds() - cpu0) / wall;
        }
    };
    engine::AppLoop::Run(options);
    engine::Runtime::Reset();
    return figures;
}

void BM_IdleMainMenu(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under Xvfb)");
        return;
    }
    IdleFigures idle, always;
    for (auto _ : state) {
        idle = WatchIdleMenu(true);
        always = WatchIdleMenu(false);
    }
    state.counters["drawn_per_s"] = idle.drawnPerSecond;
    state.counters["cpu_per_s"] = idle.cpuPerSecond;
    state.counters["cpu_per_s_drawing_every_frame"] = always.cpuPerSecond;
    state.counters["cpu_ratio"] = always.cpuPerSecond > 0.0 ? idle.cpuPerSecond / always.cpuPerSecond : 0.0;
}
BENCHMARK(BM_IdleMainMenu)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
