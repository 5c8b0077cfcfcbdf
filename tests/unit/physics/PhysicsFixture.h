#pragma once
// Small scenes for the physics tests: a fresh process state, helpers that build bodies and
// ground in code, and a probe that records trigger callbacks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainStripCollider.h"
#include "game/composition/ProcessState.h"

namespace physics_test {

struct TriggerProbe : engine::Component {
    std::vector<std::string> events;  // "enter:<name>" / "exit:<name>"
    void OnTriggerEnter(engine::Collider& other) override { events.push_back("enter:" + other.gameObject().name()); }
    void OnTriggerExit(engine::Collider& other) override { events.push_back("exit:" + other.gameObject().name()); }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { game::ResetProcessState(); }
    void TearDown() override { game::ResetProcessState(); }

    // Steps whole frames of exactly one physics step each.
    static void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine::Runtime::Get().StepFrame(engine::Time::fixedDeltaTime);
    }

    static engine::SceneObject& Sphere(const std::string& name, glm::vec3 at, float radius = 0.5f, float mass = 1.0f) {
        auto& o = engine::SceneObject::Create(name);
        o.transform().SetPosition(at);
        o.AddComponent<engine::SphereCollider>().SetRadius(radius);
        o.AddComponent<engine::Rigidbody>().SetMass(mass);
        return o;
    }

    static engine::SceneObject& Box(const std::string& name, glm::vec3 at, glm::vec3 size, bool dynamic) {
        auto& o = engine::SceneObject::Create(name);
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>().SetSize(size);
        if (dynamic) o.AddComponent<engine::Rigidbody>();
        return o;
    }

    // A terrain strip through the given points, tagged "Ground".
    static engine::SceneObject& Ground(std::vector<glm::vec2> points) {
        auto& o = engine::SceneObject::Create("Ground");
        o.SetTag("Ground");
        o.AddComponent<engine::TerrainStripCollider>().SetPoints(std::move(points));
        return o;
    }

    static engine::Rigidbody& BodyOf(engine::SceneObject& o) { return *o.GetComponent<engine::Rigidbody>(); }
};

}  // namespace physics_test
