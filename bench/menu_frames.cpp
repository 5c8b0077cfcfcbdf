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
#include "app/AppLoop.h"
#include "engine/ui/Button.h"
#include "game/composition/ProcessState.h"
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
        if (button->gameObject().name() == name) {
            button->Click();
            engine::Runtime::Get().FlushDeferred();  // between frames, as a click always was here
            return;
        }
}

engine::AppOptions WindowOptions() {
    engine::AppOptions options;
    options.vsync = false;
    options.sound = false;
    return options;
}

// One window for both measurements: a window system is opened once per process.
struct MenuRun {
    std::vector<double> menuFrames;
    std::vector<double> switches;
    bool ran = false;
};

MenuRun& Results() {
    static MenuRun run = [] {
        MenuRun r;
        game::ResetProcessState();
        engine::AppOptions options = WindowOptions();
        options.onStarted = [] { engine::SceneManager::LoadScene(1); };
        constexpr int settle = 60, measured = 600, rounds = 10;
        int frame = 0, phaseFrame = 0;
        double clicked = 0.0;
        options.onFrameDone = [&](double seconds) {
            ++frame;
            if (frame > settle && frame <= settle + measured) {
                if (engine::SceneManager::GetActiveScene().name() == "MainMenu") r.menuFrames.push_back(seconds);
                return;
            }
            if (frame <= settle) return;
            // Then, round after round: play, the first level, the garage's play button, the level
            // running, and back to the menu.
            ++phaseFrame;
            const bool inMenu = engine::SceneManager::GetActiveScene().name() == "MainMenu";
            if (clicked == 0.0 && inMenu) {
                if (phaseFrame == 3) Click("Play");
                if (phaseFrame == 4) Click("Level0");
                if (phaseFrame == 6 && game::GarageController::Agent) {
                    clicked = Now();
                    game::GarageController::Agent->OnNext();
                }
            } else if (clicked > 0.0 && !inMenu && game::GameManager::Agent) {
                r.switches.push_back(Now() - clicked);
                clicked = 0.0;
                phaseFrame = 0;
                if (static_cast<int>(r.switches.size()) == rounds) engine::Device::Quit();
                else {
                    engine::SceneManager::LoadScene(1);
                    engine::Runtime::Get().FlushDeferred();
                }
            }
            if (frame > settle + measured + rounds * 300) engine::Device::Quit();
        };
        r.ran = engine::AppLoop::Run(options) == 0;
        game::ResetProcessState();
        return r;
    }();
    return run;
}

void BM_MainMenuFrame(benchmark::State& state) {
    const MenuRun& run = Results();
    for (auto _ : state) {
        if (!run.ran || run.menuFrames.empty()) {
            state.SkipWithError("no window (is there a display?)");
            return;
        }
        state.SetIterationTime(Percentile(run.menuFrames, 0.5));
    }
    state.counters["median_ms"] = Percentile(run.menuFrames, 0.5) * 1e3;
    state.counters["p99_ms"] = Percentile(run.menuFrames, 0.99) * 1e3;
}
BENCHMARK(BM_MainMenuFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// From the frame whose click shows the loading screen to the first frame on screen in which the
// level scene runs (its game manager is live).
void BM_MenuToRunningLevel(benchmark::State& state) {
    const MenuRun& run = Results();
    for (auto _ : state) {
        if (run.switches.empty()) {
            state.SkipWithError("the level did not start");
            return;
        }
        state.SetIterationTime(Percentile(run.switches, 0.5));
    }
    state.counters["median_ms"] = Percentile(run.switches, 0.5) * 1e3;
    state.counters["p99_ms"] = Percentile(run.switches, 0.99) * 1e3;
    state.counters["rounds"] = static_cast<double>(run.switches.size());
}
BENCHMARK(BM_MenuToRunningLevel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
