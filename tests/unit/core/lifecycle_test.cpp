#include <functional>

#include "tests/unit/core/CoreFixture.h"

using namespace engine;
using testing_support::CoreFixture;
using testing_support::EarlyProbe;
using testing_support::LateProbe;
using testing_support::Probe;

class Lifecycle : public CoreFixture {};

TEST_F(Lifecycle, OneFrameRunsPhasesInOrderAndPrioritiesWithinAPhase) {
    // Lower numbers run first, and a type with no entry falls between -10 and 10. The components
    // are added in the opposite order, so the order of adding cannot explain the result.
    ExecutionOrder::Set<EarlyProbe>(-10);
    ExecutionOrder::Set<LateProbe>(10);
    auto& o = SceneObject::Create("o");
    o.AddComponent<LateProbe>(journal, "late");
    o.AddComponent<Probe>(journal, "mid");
    o.AddComponent<EarlyProbe>(journal, "early");
    // Drops the create and enable lines, which were written as the components were added.
    journal.lines.clear();
    Frame(0.02f);  // exactly one physics step
    // Components that have not started get no physics step: the first frame starts them.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"early.start", "mid.start", "late.start", "early.frame",
                                                       "mid.frame", "late.frame", "early.late", "mid.late",
                                                       "late.late"}));
    journal.lines.clear();
    Frame(0.02f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"early.physics", "mid.physics", "late.physics", "early.frame",
                                                       "mid.frame", "late.frame", "early.late", "mid.late",
                                                       "late.late"}));
    ExecutionOrder::Clear();
}

namespace {
// Overrides one per-frame callback each; the runtime skips the empty ones of the base.
class FrameOnly : public Component {
public:
    FrameOnly(testing_support::Journal& journal, std::string id) : _journal(journal), _id(std::move(id)) {}
    void OnFrame() override { _journal.Add(_id + ".frame"); }

private:
    testing_support::Journal& _journal;
    std::string _id;
};
class LateOnly : public Component {
public:
    explicit LateOnly(testing_support::Journal& journal) : _journal(journal) {}
    void OnLateFrame() override { _journal.Add("lateOnly.late"); }

private:
    testing_support::Journal& _journal;
};
class Quiet : public Component {};
}  // namespace

TEST_F(Lifecycle, ComponentsWithoutACallbackOfTheirOwnLeaveTheOthersInOrder) {
    ExecutionOrder::Set<EarlyProbe>(-10);
    ExecutionOrder::Set<LateProbe>(10);
    auto& o = SceneObject::Create("o");
    o.AddComponent<LateProbe>(journal, "late");
    o.AddComponent<Quiet>();
    o.AddComponent<FrameOnly>(journal, "frameOnly");
    auto& lateOnly = o.AddComponent<LateOnly>(journal);
    o.AddComponent<EarlyProbe>(journal, "early");
    const std::vector<std::string> steady = {"early.physics", "late.physics", "early.frame", "frameOnly.frame",
                                             "late.frame", "early.late", "lateOnly.late", "late.late"};
    Frame(0.02f);
    for (int frame = 0; frame < 3; ++frame) {  // the first of them learns which callbacks are empty
        journal.lines.clear();
        Frame(0.02f);
        EXPECT_EQ(journal.lines, steady) << "frame " << frame;
    }
    // Components that come, pause and go later still get their callbacks, in order.
    auto& added = o.AddComponent<FrameOnly>(journal, "added");
    lateOnly.SetEnabled(false);
    Frame(0.02f);
    journal.lines.clear();
    Frame(0.02f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"early.physics", "late.physics", "early.frame",
                                                       "frameOnly.frame", "added.frame", "late.frame", "early.late",
                                                       "late.late"}));
    lateOnly.SetEnabled(true);
    Destroy(added);
    Frame(0.02f);
    journal.lines.clear();
    Frame(0.02f);
    EXPECT_EQ(journal.lines, steady);
    ExecutionOrder::Clear();
}

namespace {
// Switches later components on and off from its own frame callback.
class Switcher : public EarlyProbe {
public:
    using EarlyProbe::EarlyProbe;
    std::function<void()> onFrame;
    void OnFrame() override {
        EarlyProbe::OnFrame();
        if (onFrame) std::exchange(onFrame, nullptr)();
    }
};
}  // namespace

TEST_F(Lifecycle, WhatAFrameCallbackSwitchesOnOrOffLaterInThePhaseCountsAtOnce) {
    ExecutionOrder::Set<EarlyProbe>(-10);
    ExecutionOrder::Set<Switcher>(-10);
    auto& o = SceneObject::Create("o");
    auto& switcher = o.AddComponent<Switcher>(journal, "switcher");
    auto& sleeper = o.AddComponent<Probe>(journal, "sleeper");
    auto& worker = o.AddComponent<Probe>(journal, "worker");
    auto& doomed = o.AddComponent<Probe>(journal, "doomed");
    Frame(0.0f);
    sleeper.SetEnabled(false);
    Frame(0.0f);
    journal.lines.clear();
    switcher.onFrame = [&] {
        sleeper.SetEnabled(true);
        worker.SetEnabled(false);
        Destroy(doomed);
    };
    Frame(0.0f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"switcher.frame", "sleeper.enable", "worker.disable",
                                                       "sleeper.frame", "switcher.late", "sleeper.late",
                                                       "doomed.disable", "doomed.destroy"}));
    ExecutionOrder::Clear();
}

TEST_F(Lifecycle, PhysicsStepsFollowTheAccumulatorAndAreCappedPerFrame) {
    auto& o = SceneObject::Create("o");
    o.AddComponent<Probe>(journal, "p");
    // A frame of zero length starts the probe without adding time. Otherwise the next frame would
    // only start it and give it no physics steps.
    Frame(0.0f);
    journal.lines.clear();
    Frame(0.05f);  // two steps, 0.01 carried
    EXPECT_EQ(journal.Count("p.physics"), 2);
    Frame(0.01f);  // the carried 0.01 makes a third
    EXPECT_EQ(journal.Count("p.physics"), 3);
    journal.lines.clear();
    // At 0.02 s a step, one second would need fifty steps.
    Frame(1.0f);  // a long stall runs at most eight
    EXPECT_EQ(journal.Count("p.physics"), 8);
    // The alpha stays a proper fraction of a step even though the cap left 42 steps unrun.
    EXPECT_GE(Time::interpolationAlpha(), 0.0f);
    EXPECT_LT(Time::interpolationAlpha(), 1.0f);
}

TEST_F(Lifecycle, SceneLoadCreatesEveryObjectBeforeAnyStartAndTheBootstrapFirst) {
    ExecutionOrder::Set<EarlyProbe>(-1000);
    SceneManager::SetBuildList({{"First", [this](Scene&) {
                                     SceneObject::Create("a").AddComponent<Probe>(journal, "a");
                                     SceneObject::Create("boot").AddComponent<EarlyProbe>(journal, "boot");
                                     SceneObject::Create("b").AddComponent<Probe>(journal, "b");
                                 }}});
    SceneManager::LoadScene("First");
    Runtime::Get().FlushDeferred();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    ASSERT_GE(journal.lines.size(), 6u);
    EXPECT_EQ(journal.lines[0], "boot.create");
    EXPECT_EQ(journal.lines[1], "boot.enable");
    EXPECT_LT(journal.IndexOf("a.create"), journal.IndexOf("b.create"));
    Frame();
    EXPECT_GT(journal.IndexOf("a.start"), journal.IndexOf("b.enable"));
    ExecutionOrder::Clear();
}

TEST_F(Lifecycle, ActivationTable) {
    auto& parent = SceneObject::Create("parent");
    auto& child = SceneObject::Create("child", &parent.transform());
    child.AddComponent<Probe>(journal, "c");
    Frame();
    journal.lines.clear();

    // The child's own active flag is not touched; it is disabled through its parent, at once and
    // without waiting for a frame.
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"c.disable"}));
    Frame();
    EXPECT_FALSE(journal.Has("c.frame"));

    parent.SetActive(true);
    Frame();
    // The count is 1 because the journal was cleared after the first enable.
    EXPECT_EQ(journal.Count("c.enable"), 1);
    EXPECT_EQ(journal.Count("c.start"), 0);  // start runs once in a lifetime
    EXPECT_TRUE(journal.Has("c.frame"));

    // An object created inactive is created only when first activated.
    auto& dormant = SceneObject::Create("dormant");
    dormant.SetActive(false);
    dormant.AddComponent<Probe>(journal, "d");
    EXPECT_FALSE(journal.Has("d.create"));
    dormant.SetActive(true);
    EXPECT_TRUE(journal.Has("d.create"));
    EXPECT_TRUE(journal.Has("d.enable"));

    // A disabled component is created but not enabled or started.
    auto& off = SceneObject::Create("off");
    off.SetActive(false);
    // Disabled while its object is still inactive. On an active object, adding the component would
    // already have enabled it.
    off.AddComponent<Probe>(journal, "off").SetEnabled(false);
    off.SetActive(true);
    Frame();
    EXPECT_TRUE(journal.Has("off.create"));
    EXPECT_FALSE(journal.Has("off.enable"));
    EXPECT_FALSE(journal.Has("off.start"));
}

// Destroys its target on its own second frame, by which time the target has started, and notes
// whether the reference died straight away.
class Destroyer : public Component {
public:
    Destroyer(SceneObject& target) : _target(&target) {}
    void OnFrame() override {
        // Once done, the check stops here, so the dead reference is never dereferenced again.
        if (!_done && ++_frames == 2) {
            Destroy(*_target);
            // Read inside the same frame, before the target's OnDestroy has run; a check after the
            // frame could not tell the two moments apart.
            sawDeadRef = !_target.IsLive();
            _done = true;
        }
    }
    Ref<SceneObject> _target;
    bool sawDeadRef = false;
    bool _done = false;
    int _frames = 0;
};

TEST_F(Lifecycle, DestructionDuringAFrameIsDeferredButReferencesDieAtOnce) {
    auto& victim = SceneObject::Create("victim");
    auto& victimChild = SceneObject::Create("victimChild", &victim.transform());
    // The probe sits on the child, so the test also shows that destroying an object takes its
    // children along.
    Ref<Probe> probe = &victimChild.AddComponent<Probe>(journal, "v");
    auto& killer = SceneObject::Create("killer").AddComponent<Destroyer>(victim);
    Frame();  // starts
    journal.lines.clear();
    Frame();  // the killer runs after the victim (added later), so the victim got its frame
    EXPECT_TRUE(killer.sawDeadRef);
    EXPECT_FALSE(probe.IsLive());
    EXPECT_EQ(probe.Get(), nullptr);
    EXPECT_TRUE(journal.Has("v.disable"));
    EXPECT_TRUE(journal.Has("v.destroy"));
    // The destroy was asked for in the frame phase, yet the late phase still reached the probe.
    EXPECT_LT(journal.IndexOf("v.late"), journal.IndexOf("v.destroy"));  // gone only at the end of the frame
    EXPECT_EQ(Runtime::Get().FindObject("victimChild"), nullptr);
    Frame();
    EXPECT_EQ(journal.Count("v.destroy"), 1);
}

TEST_F(Lifecycle, DelayedDestroyWaitsInGameTime) {
    auto& o = SceneObject::Create("o");
    Ref<SceneObject> ref = &o;
    // 20 frames of 1/60 s stay under the half second, and 40 frames, about 0.67 s, pass it.
    Destroy(o, 0.5f);
    Frames(20);  // 0.33 s
    EXPECT_TRUE(ref.IsLive());
    Frames(20);
    EXPECT_FALSE(ref.IsLive());
}

TEST_F(Lifecycle, AppPauseReachesEnabledComponents) {
    // No frame is run, so the pause reaches a component that is enabled but has not started.
    SceneObject::Create("o").AddComponent<Probe>(journal, "p");
    Runtime::Get().SendAppPause(true);
    Runtime::Get().SendAppPause(false);
    // Resume must be the very next line after pause. If both were missing the sides would be 0 and
    // -1, so the check would still fail.
    EXPECT_EQ(journal.IndexOf("p.pause") + 1, journal.IndexOf("p.resume"));
}

TEST_F(Lifecycle, FindFirstSkipsInactiveUnlessAsked) {
    auto& o = SceneObject::Create("o");
    o.AddComponent<LateProbe>(journal, "x");
    o.SetActive(false);
    EXPECT_EQ(FindFirstObjectOfType<LateProbe>(), nullptr);
    // Passing true includes components on inactive objects.
    EXPECT_NE(FindFirstObjectOfType<LateProbe>(true), nullptr);
    o.SetActive(true);
    EXPECT_NE(FindFirstObjectOfType<LateProbe>(), nullptr);
}

TEST_F(Lifecycle, FindingByTypeSeesAddedAndDestroyedComponentsAtOnce) {
    auto& a = SceneObject::Create("a");
    EXPECT_EQ(FindFirstObjectOfType<LateProbe>(), nullptr);  // cached as none...
    auto& late = a.AddComponent<LateProbe>(journal, "late");
    EXPECT_EQ(FindFirstObjectOfType<LateProbe>(), &late);    // ...until a component arrives
    EXPECT_EQ(Runtime::Get().FindAll<Probe>().size(), 1u);    // derived types count
    Frame();
    auto& b = SceneObject::Create("b");
    b.AddComponent<LateProbe>(journal, "late2");
    EXPECT_EQ(Runtime::Get().FindAll<LateProbe>().size(), 2u);
    Destroy(a);  // marked: gone for finding at once, even before the end of the frame
    EXPECT_EQ(Runtime::Get().FindAll<LateProbe>().size(), 1u);
    Frame();
    // The frame that follows neither drops the remaining component nor brings back the destroyed
    // one.
    EXPECT_EQ(Runtime::Get().FindAll<LateProbe>().size(), 1u);
}
