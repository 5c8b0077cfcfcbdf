// One physics step with one bike riding on a level-sized terrain strip, and a full headless frame
// of the same scene, so their ratio can be read from one run.
#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TerrainStripCollider.h"
#include "game/infrastructure/ProcessState.h"
#include "game/riding/vehicles/RideDriver.h"
#include "game/riding/vehicles/VehicleTemplateFactory.h"

namespace {

// Both benchmarks start from this scene, so their times describe the same terrain, bike and
// throttle. The returned driver belongs to its scene object and must not be deleted by the caller.
game::RideDriver* BuildScene() {
    game::ResetProcessState();
    auto& ground = engine::SceneObject::Create("Level ground");
    ground.SetTag("Ground");
    std::vector<glm::vec2> points;
    // From -20 in steps of 1.5 this gives 1014 points, the last at x = 1499.5. The height stays
    // within 0.3 of zero and one wave is about 126 units long.
    for (float x = -20.0f; x < 1500.0f; x += 1.5f) points.push_back({x, 0.3f * std::sin(x * 0.05f)});
    ground.AddComponent<engine::TerrainStripCollider>().SetPoints(points);
    game::RideDriver* driver = nullptr;
    auto bike = game::VehicleTemplateFactory::Create(4, [&](game::VehicleParts& parts) {
        driver = &parts.root->AddComponent<game::RideDriver>();
        driver->Bind(parts);
    });
    bike.Instantiate({2.0f, 0.5f, 0.0f}, glm::quat(1, 0, 0, 0));
    // The driver pointer is set only inside the callback above, so that callback must have run
    // before this line.
    driver->accelerate = true;
    // A hundred untimed frames with the throttle held, so timing starts with a bike already under
    // way.
    for (int i = 0; i < 100; ++i) engine::Runtime::Get().StepFrame(engine::Time::fixedDeltaTime);
    return driver;
}

void BM_PhysicsStepOneBike(benchmark::State& state) {
    BuildScene();
    auto& world = engine::PhysicsWorld::Get();
    // Calls the physics world directly, without the rest of Runtime::StepFrame. State carries
    // over, so each step continues from the one before.
    for (auto _ : state) world.FixedStep(engine::Time::fixedDeltaTime);
}
BENCHMARK(BM_PhysicsStepOneBike)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_HeadlessFrameOneBike(benchmark::State& state) {
    BuildScene();
    for (auto _ : state) engine::Runtime::Get().StepFrame(engine::Time::fixedDeltaTime);
}
BENCHMARK(BM_HeadlessFrameOneBike)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
