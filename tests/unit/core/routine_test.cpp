#include "tests/unit/core/CoreFixture.h"

using namespace engine;
using testing_support::CoreFixture;

namespace {

class Waiter : public Component {
public:
    std::vector<std::string> log;
    // "begin" is written before any wait, so it appears as soon as the routine is started; "game"
    // needs the wait to finish.
    Routine WaitGame(float s) {
        log.push_back("begin");
        co_await WaitSeconds{s};
        log.push_back("game");
    }
    Routine WaitReal(float s) {
        co_await WaitRealSeconds{s};
        log.push_back("real");
    }
    Routine Frames() {
        co_await NextFrame{};
        log.push_back("next@" + std::to_string(Time::frameCount()));
        // The end of the frame that resumed the routine still counts, so both entries carry the
        // same frame number.
        co_await EndOfFrame{};
        log.push_back("end@" + std::to_string(Time::frameCount()));
    }
    // The flag is held by reference across waits, so the caller's variable must outlive the
    // routine.
    Routine Until(bool& flag) {
        co_await WaitUntil{[&flag] { return flag; }};
        log.push_back("until");
    }
};

}  // namespace

class Routines : public CoreFixture {};

TEST_F(Routines, RunToFirstWaitAtOnceThenResumeOncePerFrame) {
    auto& w = SceneObject::Create("w").AddComponent<Waiter>();
    Frame();
    long start = Time::frameCount();
    auto handle = w.StartRoutine(w.Frames());
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_TRUE(w.log.empty());
    Frame();
    EXPECT_EQ(w.log, (std::vector<std::string>{"next@" + std::to_string(start + 1), "end@" + std::to_string(start + 1)}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, GameTimeWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    auto& w = SceneObject::Create("w").AddComponent<Waiter>();
    w.StartRoutine(w.WaitGame(1.0f));
    w.StartRoutine(w.WaitReal(1.0f));
    // Both routines are already waiting when game time stops.
    Time::SetTimeScale(0.0f);
    Frames(120);  // two real seconds
    EXPECT_EQ(w.log, (std::vector<std::string>{"begin", "real"}));
    Time::SetTimeScale(1.0f);
    // One frame more than the sixty that make a second, so that rounding in the summed steps
    // cannot leave the wait just short.
    Frames(61);
    EXPECT_EQ(w.log.back(), "game");
}

TEST_F(Routines, UntilChecksEveryFrame) {
    auto& w = SceneObject::Create("w").AddComponent<Waiter>();
    bool flag = false;
    w.StartRoutine(w.Until(flag));
    Frames(5);
    EXPECT_TRUE(w.log.empty());
    flag = true;
    Frame();
    EXPECT_EQ(w.log, (std::vector<std::string>{"until"}));
}

// One way of stopping a routine. Each function gets the object, the component and the handle, and
// uses what it needs.
struct StopCase {
    const char* name;
    std::function<void(SceneObject&, Waiter&, RoutineHandle&)> stop;
};

TEST_F(Routines, StopWithComponentDisableObjectDeactivationDestructionOrStopAll) {
    std::vector<StopCase> cases = {
        {"disable", [](SceneObject&, Waiter& w, RoutineHandle&) { w.SetEnabled(false); }},
        {"deactivate", [](SceneObject& o, Waiter&, RoutineHandle&) { o.SetActive(false); }},
        {"destroy", [](SceneObject& o, Waiter&, RoutineHandle&) { Destroy(o); }},
        {"stop all", [](SceneObject&, Waiter& w, RoutineHandle&) { w.StopAllRoutines(); }},
        {"stop one", [](SceneObject&, Waiter& w, RoutineHandle& h) { w.StopRoutine(h); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& o = SceneObject::Create(c.name);
        auto& w = o.AddComponent<Waiter>();
        // The destroy case leaves o and w dangling, so after the stop the test goes through these
        // references, which then read as none.
        Ref<SceneObject> object = &o;
        Ref<Waiter> waiter = &w;
        auto handle = w.StartRoutine(w.WaitGame(0.1f));
        c.stop(o, w, handle);
        // Asked in the destroy case too, so a handle must still answer once its component is gone.
        EXPECT_FALSE(handle.IsRunning());
        if (object) {  // bring it back: a stopped routine stays stopped
            object->SetActive(true);
            waiter->SetEnabled(true);
        }
        // 30 frames make 0.5 s, well past the 0.1 s wait, so a routine that had survived would
        // have logged "game".
        Frames(30);
        if (waiter) {
            EXPECT_EQ(waiter->log, (std::vector<std::string>{"begin"}));
        }
    }
}

TEST_F(Routines, ARoutineOnAPersistentObjectSurvivesASceneLoad) {
    SceneManager::SetBuildList({{"A", [](Scene&) { SceneObject::Create("inA"); }},
                                {"B", [](Scene&) { SceneObject::Create("inB"); }}});
    SceneManager::LoadScene("A");
    Runtime::Get().FlushDeferred();
    auto& keeper = SceneObject::Create("keeper");
    auto& kept = keeper.AddComponent<Waiter>();
    DontDestroyOnLoad(keeper);
    auto& local = SceneObject::Create("local").AddComponent<Waiter>();
    auto keptHandle = kept.StartRoutine(kept.WaitGame(0.5f));
    auto localHandle = local.StartRoutine(local.WaitGame(0.5f));
    SceneManager::LoadScene("B");
    Runtime::Get().FlushDeferred();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    EXPECT_FALSE(localHandle.IsRunning());
    EXPECT_TRUE(keptHandle.IsRunning());
    Frames(40);
    EXPECT_EQ(kept.log.back(), "game");
    EXPECT_NE(Runtime::Get().FindObject("keeper"), nullptr);
    EXPECT_EQ(Runtime::Get().FindObject("inA"), nullptr);
}
