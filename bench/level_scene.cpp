// The level scene: how long "Game" takes to load with all fifteen levels, the cost of one headless
// frame with the bike riding, and a whole run's simulation speed as a multiple of real time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIScreen.h"
#include "game/composition/ProcessState.h"
#include "game/level/LevelFile.h"
#include "game/persistence/GameData.h"
#include "game/riding/BodyTrigger.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/RidingBot.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void EnterLevel(int level) {
    game::ResetProcessState();
    engine::Input::Install(false);
    engine::UIScreen::SetDrawableSize({1280.0f, 720.0f});
    game::GameData::CurrentLevel = level;
    engine::SceneManager::LoadScene("Game");
    engine::Runtime::Get().FlushDeferred();
}

void AddBot(int level) {
    auto& bot = engine::SceneObject::Create("RidingBot").AddComponent<game::RidingBot>();
    std::vector<std::vector<glm::vec2>> strips;
    if (auto definition = game::LevelFile::LoadLevel(level))
        for (auto& strip : definition->ground) strips.push_back(strip.points);
    bot.SetCourse(strips);
}

// The first load after a fresh process state: sounds, the music table and the scenery made anew.
void BM_LoadGameSceneCold(benchmark::State& state) {
    for (auto _ : state) {
        EnterLevel(0);
        engine::Runtime::Get().StepFrame(kFrame);
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_LoadGameSceneCold)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadGameScene(benchmark::State& state) {
    game::ResetProcessState();
    engine::Input::Install(false);
    for (auto _ : state) {
        engine::SceneManager::LoadScene("Game");
        engine::Runtime::Get().FlushDeferred();
        engine::Runtime::Get().StepFrame(kFrame);  // the first frame starts every component
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_LoadGameScene)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RidingFrame(benchmark::State& state) {
    EnterLevel(0);
    engine::Runtime::Get().StepFrame(kFrame);
    AddBot(0);
    for (int i = 0; i < 120; ++i) engine::Runtime::Get().StepFrame(kFrame);  // under way
    for (auto _ : state) engine::Runtime::Get().StepFrame(kFrame);
    state.counters["bike"] = engine::FindFirstObjectOfType<game::Motorcycle_Controller>() ? 1 : 0;
    engine::Runtime::Reset();
}
BENCHMARK(BM_RidingFrame)->Unit(benchmark::kMicrosecond);

// A whole run of each first level with the bot, as simulated seconds per second of wall time.
void BM_WholeRunSpeed(benchmark::State& state) {
    int level = static_cast<int>(state.range(0));
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        EnterLevel(level);
        engine::Runtime::Get().StepFrame(kFrame);
        AddBot(level);
        auto start = std::chrono::steady_clock::now();
        int frames = 0;
        // Until the rider finishes, crashes for good, or two simulated minutes pass.
        while (frames < 120 * 60 && !game::BodyTrigger::finish && !game::Motorcycle_Controller::crashed) {
            engine::Runtime::Get().StepFrame(kFrame);
            ++frames;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += frames * kFrame;
        engine::Runtime::Reset();
    }
    state.counters["realTimeMultiple"] = wall > 0 ? simulated / wall : 0.0;
    state.counters["simulatedSeconds"] = simulated / state.iterations();
}
BENCHMARK(BM_WholeRunSpeed)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
