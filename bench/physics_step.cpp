// One physics step of a bike riding on a level-sized terrain strip, against a plain reference rig
// that this program builds itself straight on Bullet: 16 bodies held in the side-view plane, 16
// hinges, on the same terrain, stepped the same way (one 0.02 s step, Bullet's default solver
// iterations). Both run in the same process and are timed in alternating batches, so the ratio of
// each pair comes from one run: bikeOverReference reports it, with min, median and max over the
// repetitions. A full headless frame of the bike's scene is timed as well.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TerrainStripCollider.h"
#include "game/composition/ProcessState.h"
#include "game/riding/vehicles/RideDriver.h"
#include "game/riding/vehicles/VehicleTemplateFactory.h"

namespace {

constexpr float kStep = 0.02f;

std::vector<glm::vec2> TerrainPoints() {
    std::vector<glm::vec2> points;
    for (float x = -20.0f; x < 3000.0f; x += 1.5f) points.push_back({x, 0.3f * std::sin(x * 0.05f)});
    return points;
}

game::RideDriver* BuildBikeScene() {
    game::ResetProcessState();
    auto& ground = engine::SceneObject::Create("Level ground");
    ground.SetTag("Ground");
    ground.AddComponent<engine::TerrainStripCollider>().SetPoints(TerrainPoints());
    game::RideDriver* driver = nullptr;
    auto bike = game::VehicleTemplateFactory::Create(4, [&](game::VehicleParts& parts) {
        driver = &parts.root->AddComponent<game::RideDriver>();
        driver->Bind(parts);
    });
    bike.Instantiate({2.0f, 0.5f, 0.0f}, glm::quat(1, 0, 0, 0));
    driver->accelerate = true;
    for (int i = 0; i < 100; ++i) engine::Runtime::Get().StepFrame(engine::Time::fixedDeltaTime);
    return driver;
}

// The reference: what a plain Bullet program would build for a jointed bike and rider.
class ReferenceRig {
public:
    ReferenceRig() {
        _world = std::make_unique<btDiscreteDynamicsWorld>(&_dispatcher, &_broadphase, &_solver, &_configuration);
        _world->setGravity(btVector3(0, -9.81f, 0));
        BuildTerrain();
        BuildRig();
        for (int i = 0; i < 100; ++i) Step();
    }
    ~ReferenceRig() {
        for (auto& c : _joints) _world->removeConstraint(c.get());
        for (auto& b : _bodies) _world->removeRigidBody(b.get());
        _world->removeCollisionObject(_ground.get());
    }
    void Step() {
        // Drive the rear wheel as the bike's throttle does, up to a riding speed.
        if (_bodies[0]->getLinearVelocity().x() < 15.0f) _bodies[4]->applyTorqueImpulse(btVector3(0, 0, -0.4f));
        _world->stepSimulation(kStep, 0, kStep);
    }
    int bodies() const { return static_cast<int>(_bodies.size()); }
    float frameX() const { return _bodies[0]->getWorldTransform().getOrigin().x(); }
    int joints() const { return static_cast<int>(_joints.size()); }

private:
    enum Group : int { kGround = 1, kBike = 2, kRider = 4 };

    void BuildTerrain() {
        std::vector<glm::vec2> points = TerrainPoints();
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            glm::vec2 a = points[i], b = points[i + 1];
            btVector3 a0(a.x, a.y, -2), a1(a.x, a.y, 2), b0(b.x, b.y, -2), b1(b.x, b.y, 2);
            _mesh.addTriangle(a0, a1, b1);
            _mesh.addTriangle(a0, b1, b0);
        }
        _terrain = std::make_unique<btBvhTriangleMeshShape>(&_mesh, true);
        _ground = std::make_unique<btCollisionObject>();
        _ground->setCollisionShape(_terrain.get());
        _world->addCollisionObject(_ground.get(), kGround, kBike | kRider);
    }

    btRigidBody& Body(btCollisionShape* shape, float mass, btVector3 at, int group) {
        _shapes.emplace_back(shape);
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        auto body = std::make_unique<btRigidBody>(info);
        body->setLinearFactor(btVector3(1, 1, 0));
        body->setAngularFactor(btVector3(0, 0, 1));
        body->setActivationState(DISABLE_DEACTIVATION);
        _world->addRigidBody(body.get(), group, kGround);
        _bodies.push_back(std::move(body));
        return *_bodies.back();
    }

    // A hinge about z; limited to +-`range` radians unless the range is 0 (a free wheel).
    void Hinge(btRigidBody& a, btRigidBody& b, btVector3 at, float range = 0.3f) {
        btVector3 axis(0, 0, 1);
        auto hinge = std::make_unique<btHingeConstraint>(a, b, a.getWorldTransform().invXform(at),
                                                         b.getWorldTransform().invXform(at), axis, axis);
        if (range > 0.0f) hinge->setLimit(-range, range);
        _world->addConstraint(hinge.get(), true);
        _joints.push_back(std::move(hinge));
    }

    void BuildRig() {
        const btVector3 up(2.0f, 0.5f, 0.0f);
        auto& frame = Body(new btBoxShape(btVector3(0.5f, 0.14f, 0.13f)), 30.0f, up + btVector3(0, 0.82f, 0), kBike);
        auto& rearFork = Body(new btBoxShape(btVector3(0.28f, 0.035f, 0.1f)), 4.0f, up + btVector3(-0.4f, 0.5f, 0), kBike);
        auto& frontFork = Body(new btBoxShape(btVector3(0.3f, 0.035f, 0.1f)), 4.0f, up + btVector3(0.55f, 0.65f, 0), kBike);
        auto& frontWheel = Body(new btSphereShape(0.33f), 5.0f, up + btVector3(0.675f, 0.33f, 0), kBike);
        auto& rearWheel = Body(new btSphereShape(0.33f), 5.0f, up + btVector3(-0.675f, 0.33f, 0), kBike);
        Hinge(frame, rearFork, up + btVector3(-0.2f, 0.7f, 0), 0.2f);
        Hinge(frame, frontFork, up + btVector3(0.4f, 0.95f, 0), 0.05f);
        Hinge(frontFork, frontWheel, frontWheel.getWorldTransform().getOrigin(), 0.0f);
        Hinge(rearFork, rearWheel, rearWheel.getWorldTransform().getOrigin(), 0.0f);

        auto capsule = [](float length, float radius) { return new btCapsuleShapeX(radius, length); };
        auto& hips = Body(new btSphereShape(0.13f), 4.0f, up + btVector3(-0.27f, 1.1f, 0), kRider);
        auto& torso = Body(capsule(0.45f, 0.13f), 6.0f, up + btVector3(-0.17f, 1.35f, 0), kRider);
        auto& head = Body(new btSphereShape(0.13f), 2.0f, up + btVector3(-0.0f, 1.8f, 0), kRider);
        Hinge(frame, hips, up + btVector3(-0.27f, 0.96f, 0));
        Hinge(hips, torso, up + btVector3(-0.27f, 1.1f, 0));
        Hinge(torso, head, up + btVector3(-0.04f, 1.68f, 0));
        for (float z : {0.15f, -0.15f}) {
            auto& upperArm = Body(capsule(0.25f, 0.05f), 1.5f, up + btVector3(0.0f, 1.45f, z), kRider);
            auto& lowerArm = Body(capsule(0.25f, 0.045f), 1.25f, up + btVector3(0.2f, 1.3f, z), kRider);
            auto& upperLeg = Body(capsule(0.3f, 0.07f), 2.0f, up + btVector3(-0.1f, 1.06f, z), kRider);
            auto& lowerLeg = Body(capsule(0.35f, 0.06f), 1.75f, up + btVector3(0.0f, 0.8f, z), kRider);
            Hinge(torso, upperArm, up + btVector3(-0.07f, 1.6f, z));
            Hinge(upperArm, lowerArm, up + btVector3(0.1f, 1.35f, z));
            Hinge(hips, upperLeg, up + btVector3(-0.27f, 1.1f, z));
            Hinge(upperLeg, lowerLeg, up + btVector3(0.07f, 1.04f, z));
        }
        // One hand on the bars, so the rider closes a loop as a bound rider does.
        Hinge(frame, *_bodies[_bodies.size() - 3], up + btVector3(0.33f, 1.23f, 0.15f));
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    btTriangleMesh _mesh;
    std::unique_ptr<btBvhTriangleMeshShape> _terrain;
    std::unique_ptr<btCollisionObject> _ground;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> _joints;
};

double Seconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// Alternating batches of steps: the bike's and the reference's time over the same stretch of the
// run, so a busy machine slows both alike.
void BM_BikeStepOverReference(benchmark::State& state) {
    game::RideDriver& driver = *BuildBikeScene();
    ReferenceRig reference;
    auto& world = engine::PhysicsWorld::Get();
    constexpr int kBatch = 50;
    double bikeTime = 0.0, referenceTime = 0.0;
    for (auto _ : state) {
        double t0 = Seconds();
        for (int i = 0; i < kBatch; ++i) world.FixedStep(kStep);
        double t1 = Seconds();
        for (int i = 0; i < kBatch; ++i) reference.Step();
        double t2 = Seconds();
        bikeTime += t1 - t0;
        referenceTime += t2 - t1;
    }
    double steps = static_cast<double>(state.iterations()) * kBatch;
    state.counters["bike_us"] = 1e6 * bikeTime / steps;
    state.counters["reference_us"] = 1e6 * referenceTime / steps;
    state.counters["bikeOverReference"] = bikeTime / referenceTime;
    state.counters["referenceBodies"] = reference.bodies();
    state.counters["referenceJoints"] = reference.joints();
    state.counters["bikeBodies"] = static_cast<double>(world.bodies().size());
    // Both rigs must have ridden along the terrain, or the figures compare nothing.
    state.counters["referenceX_m"] = reference.frameX();
    state.counters["bikeX_m"] = driver.parts().body->position().x;
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

BENCHMARK(BM_BikeStepOverReference)
    ->Iterations(50)  // 50 batches of 50 steps: 50 s of riding, well inside the terrain
    ->Repetitions(9)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max)
    ->ReportAggregatesOnly(true);

void BM_HeadlessFrameOneBike(benchmark::State& state) {
    BuildBikeScene();
    for (auto _ : state) engine::Runtime::Get().StepFrame(engine::Time::fixedDeltaTime);
}
BENCHMARK(BM_HeadlessFrameOneBike)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
