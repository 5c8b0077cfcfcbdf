// Frame cost of the runtime: idle components, and resuming waiting routines.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace {

class IdleComponent : public engine::Component {
public:
    // Keeps the compiler from treating the body as empty, so the call itself is what gets
    // measured.
    void OnFrame() override { benchmark::DoNotOptimize(this); }
};

class Ticker : public engine::Component {
public:
    long ticks = 0;
    // Never finishes by itself: each resume adds one tick and waits for the next frame.
    engine::Routine Tick() {
        for (;;) {
            co_await engine::NextFrame{};
            ++ticks;
        }
    }
};

void BM_FrameWithIdleComponents(benchmark::State& state) {
    engine::Runtime::Reset();
    const int count = static_cast<int>(state.range(0));
    // Ten components share an object, so 1000 components make 100 objects. The argument should be
    // a multiple of ten, as the division drops the rest while the counter below uses the full
    // number.
    for (int i = 0; i < count / 10; ++i) {
        auto& o = engine::SceneObject::Create("idle");
        for (int k = 0; k < 10; ++k) o.AddComponent<IdleComponent>();
    }
    auto& runtime = engine::Runtime::Get();
    // One frame outside the timed loop keeps first-frame work out of the result.
    runtime.StepFrame(1.0f / 60.0f);
    for (auto _ : state) runtime.StepFrame(0.0f);  // no physics step: pure per-component cost
    // The two flags multiply the count by the iterations and turn the rate into time per
    // component: a 5 microsecond frame with 1000 components shows as 5 ns.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Runtime::Reset();
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(1000)->Arg(10000);

void BM_RoutineResume(benchmark::State& state) {
    engine::Runtime::Reset();
    // All the routines wait on a single component, so resuming them outweighs the cost of visiting
    // components.
    auto& t = engine::SceneObject::Create("ticker").AddComponent<Ticker>();
    const int routines = 1000;
    for (int i = 0; i < routines; ++i) t.StartRoutine(t.Tick());
    auto& runtime = engine::Runtime::Get();
    for (auto _ : state) runtime.StepFrame(0.0f);
    state.counters["ns_per_resume"] =
        benchmark::Counter(routines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Runtime::Reset();
}
BENCHMARK(BM_RoutineResume);

}  // namespace

BENCHMARK_MAIN();
