// One-key retry: wall time from the press of R in a running level to the first frame with the
// fresh bike under control, headless and (under a display) in a window at 1280x720. Reported as
// min, median and max over repeated retries in one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "app/AppLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIScreen.h"
#include "game/composition/ProcessState.h"
#include "game/persistence/GameData.h"
#include "game/riding/Motorcycle_Controller.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRetries = 15;

game::Motorcycle_Controller* Bike() { return engine::FindFirstObjectOfType<game::Motorcycle_Controller>(); }

// A bike that is not `old` and already answers the held throttle key.
bool FreshBikeRiding(const engine::Ref<game::Motorcycle_Controller>& old) {
    game::Motorcycle_Controller* bike = Bike();
    return bike && !(old == bike) && game::Motorcycle_Controller::isControllable && bike->Accelerate();
}

void Report(benchmark::State& state, std::vector<double> ms, const std::vector<int>& frames) {
    if (!frames.empty()) state.counters["median_frames"] = frames[frames.size() / 2];
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["min_ms"] = ms.front();
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
    state.counters["retries"] = static_cast<double>(ms.size());
}

// Presses R on the frame after `ridingFrames` frames of riding, then waits for the fresh bike.
class RetryDriver {
public:
    RetryDriver(std::vector<double>& out, std::vector<int>& frames) : _out(out), _framesTaken(frames) {}
    // Call once per frame, after it ran; returns false when all retries are timed.
    bool AfterFrame() {
        if (_pressed) {
            engine::Input::InjectKey(engine::KeyCode::R, false);
            ++_waited;
            if (!FreshBikeRiding(_old)) return true;
            _out.push_back(std::chrono::duration<double, std::milli>(Clock::now() - _pressedAt).count());
            _framesTaken.push_back(_waited);
            _waited = 0;
            _pressed = false;
            _frames = 0;
            return static_cast<int>(_out.size()) < kRetries;
        }
        if (++_frames < 30 || !Bike()) return true;   // half a second of riding first
        _old.Reset(Bike());
        engine::Input::InjectKey(engine::KeyCode::R, true);
        _pressed = true;
        _pressedAt = Clock::now();
        return true;
    }

private:
    std::vector<double>& _out;
    std::vector<int>& _framesTaken;
    int _waited = 0;
    engine::Ref<game::Motorcycle_Controller> _old;
    bool _pressed = false;
    int _frames = 0;
    Clock::time_point _pressedAt;
};

void BM_KeyboardRetryHeadless(benchmark::State& state) {
    std::vector<double> ms;
    std::vector<int> frames;
    for (auto _ : state) {
        game::ResetProcessState();
        engine::Input::Install(false);
        engine::UIScreen::SetDrawableSize({1280.0f, 720.0f});
        game::GameData::CurrentLevel = 0;
        engine::SceneManager::LoadScene("Game");
        RetryDriver driver(ms, frames);
        engine::Input::InjectKey(engine::KeyCode::UpArrow, true);   // riding, not standing
        for (int frame = 0; frame < 60 * 60; ++frame) {
            engine::Runtime::Get().StepFrame(kFrame);
            if (!driver.AfterFrame()) break;
        }
        engine::Input::InjectKey(engine::KeyCode::UpArrow, false);
        engine::Runtime::Reset();
    }
    Report(state, ms, frames);
}
BENCHMARK(BM_KeyboardRetryHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_KeyboardRetryWindowed(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under Xvfb)");
        return;
    }
    std::vector<double> ms;
    std::vector<int> frames;
    for (auto _ : state) {
        game::ResetProcessState();
        engine::Input::Install(false);
        RetryDriver driver(ms, frames);
        engine::AppOptions options;
        options.title = "Skarvelo benchmark";
        options.vsync = false;
        options.frames = kRetries * 90;   // ample: each retry takes about 35 frames
        options.onStarted = [] {
            game::GameData::CurrentLevel = 0;
            engine::SceneManager::LoadScene("Game");
            engine::Input::InjectKey(engine::KeyCode::UpArrow, true);
        };
        bool done = false;
        options.onFrameDone = [&](double) {
            if (!done && !driver.AfterFrame()) done = true;
        };
        if (engine::AppLoop::Run(options) != 0) state.SkipWithError("the window or renderer failed");
        engine::Input::InjectKey(engine::KeyCode::UpArrow, false);
        engine::Runtime::Reset();
    }
    Report(state, ms, frames);
}
BENCHMARK(BM_KeyboardRetryWindowed)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
BENCHMARK_MAIN();
