// The main menu in a real 1280x720 window, without vsync: the length of each frame (median and
// 99th percentile), and the switch from the garage's play button to a running level.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/platform/AppLoop.h"
#include "engine/ui/Button.h"
#include "game/infrastructure/ProcessState.h"
#include "game/level/GameManager.h"
#include "game/menu/GarageController.h"

namespace {

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5))];
}

void Click(const char* name) {
    for (auto* button : engine::Runtime::Get().FindAll<engine::Button>())
        if (button->gameObject().name() == name) return button->Click();
}

engine::AppOptions WindowOptions() {
    engine::AppOptions options;
    options.vsync = false;
    options.sound = false;
    return options;
}

void BM_MainMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        game::ResetProcessState();
        engine::AppOptions options = WindowOptions();
        options.frames = 660;
        options.onStarted = [] { engine::SceneManager::LoadScene(1); };
        std::vector<double> frames;
        int frame = 0;
        options.onFrameDone = [&](double seconds) {
            if (++frame > 60) frames.push_back(seconds);  // after the scene has settled
        };
        if (engine::AppLoop::Run(options) != 0) {
            state.SkipWithError("no window (is there a display?)");
            return;
        }
        state.SetIterationTime(Percentile(frames, 0.5));
        state.counters["median_ms"] = Percentile(frames, 0.5) * 1e3;
        state.counters["p99_ms"] = Percentile(frames, 0.99) * 1e3;
    }
    game::ResetProcessState();
}
BENCHMARK(BM_MainMenuFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// From the frame whose click shows the loading screen to the first frame on screen in which the
// level scene runs (its game manager is live).
void BM_MenuToRunningLevel(benchmark::State& state) {
    std::vector<double> switches;
    for (auto _ : state) {
        game::ResetProcessState();
        engine::AppOptions options = WindowOptions();
        options.onStarted = [] { engine::SceneManager::LoadScene(1); };
        int frame = 0;
        double clicked = 0.0;
        options.onFrameDone = [&](double) {
            ++frame;
            if (frame == 3) Click("Play");
            if (frame == 4) Click("Level0");
            if (frame == 6) {
                clicked = Now();
                game::GarageController::Agent->OnNext();
            }
            if (clicked > 0.0 && game::GameManager::Agent) {
                switches.push_back(Now() - clicked);
                engine::Device::Quit();
            }
            if (frame > 600) engine::Device::Quit();
        };
        if (engine::AppLoop::Run(options) != 0 || switches.empty()) {
            state.SkipWithError("the level did not start");
            return;
        }
        state.SetIterationTime(switches.back());
    }
    state.counters["median_ms"] = Percentile(switches, 0.5) * 1e3;
    state.counters["p99_ms"] = Percentile(switches, 0.99) * 1e3;
    game::ResetProcessState();
}
BENCHMARK(BM_MenuToRunningLevel)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
