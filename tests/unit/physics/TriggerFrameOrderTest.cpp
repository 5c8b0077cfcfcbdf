// Triggers against the frame: a trigger callback comes after the fixed step that found the overlap
// (its OnPhysicsStep, then the world's step) and before that frame's OnFrame.
#include <algorithm>

#include "tests/unit/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

struct Journal {
    std::vector<std::string> lines;
};

struct StepProbe : engine::Component {
    Journal* journal = nullptr;
    void OnPhysicsStep() override { journal->lines.push_back("step"); }
    void OnFrame() override { journal->lines.push_back("frame"); }
    void OnTriggerEnter(engine::Collider& other) override { journal->lines.push_back("enter:" + other.gameObject().name()); }
};

TEST_F(PhysicsTest, TriggerCallbacksComeBetweenTheirStepAndTheFrame) {
    Journal journal;
    auto& zone = Box("Zone", {1, 0, 0}, {1, 4, 4}, false);
    zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    zone.AddComponent<StepProbe>().journal = &journal;
    auto& ball = Sphere("Ball", {0, 0, 0}, 0.25f);
    BodyOf(ball).SetUseGravity(false);
    Step();
    BodyOf(ball).SetVelocity({5, 0, 0});  // 0.1 m a step: inside the zone within a few steps
    for (int i = 0; i < 20 && std::find(journal.lines.begin(), journal.lines.end(), "enter:Ball") == journal.lines.end(); ++i) {
        journal.lines.clear();
        Step();
    }
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"step", "enter:Ball", "frame"}));
}

}  // namespace
}  // namespace physics_test
