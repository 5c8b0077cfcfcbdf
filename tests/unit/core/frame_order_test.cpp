// The frame's phase table, seen from the outside: a probe system that joins every phase, probe
// components, routines, destroys and scene loads all write into one journal.
#include "tests/unit/core/CoreFixture.h"

#include "engine/core/Event.h"

using namespace engine;
using testing_support::CoreFixture;
using testing_support::Journal;
using testing_support::Probe;

namespace {

const char* NameOf(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input: return "input";
        case FramePhase::FixedSteps: return "fixed";
        case FramePhase::Updates: return "updates";
        case FramePhase::LateUpdates: return "late-updates";
        case FramePhase::UIDispatch: return "ui";
        case FramePhase::EndOfFrameRoutines: return "end-routines";
        case FramePhase::Destruction: return "destruction";
        case FramePhase::SceneLoad: return "scene-load";
        case FramePhase::Render: return "render";
        case FramePhase::Audio: return "audio";
    }
    return "?";
}

constexpr std::initializer_list<FramePhase> kEveryPhase = {
    FramePhase::Input,      FramePhase::FixedSteps,         FramePhase::Updates,     FramePhase::LateUpdates,
    FramePhase::UIDispatch, FramePhase::EndOfFrameRoutines, FramePhase::Destruction, FramePhase::SceneLoad,
    FramePhase::Render,     FramePhase::Audio};

class ProbeSystem final : public RuntimeSystem {
public:
    explicit ProbeSystem(Journal& journal) : _journal(journal) {}
    void RunPhase(FramePhase phase) override {
        _journal.Add(std::string("system.") + NameOf(phase));
        if (onPhase) onPhase(phase);
    }
    void FixedStep(float) override { _journal.Add("system.step"); }
    std::function<void(FramePhase)> onPhase;

private:
    Journal& _journal;
};

// Asks for a destroy and a scene load from its frame, and waits on the frame's routine points.
class Asker : public Probe {
public:
    using Probe::Probe;
    SceneObject* victim = nullptr;
    bool loadScene = false;
    void OnFrame() override {
        Probe::OnFrame();
        if (victim) Destroy(*std::exchange(victim, nullptr));
        if (std::exchange(loadScene, false)) SceneManager::LoadScene("Next");
    }
    Routine Waits(Journal& journal) {
        co_await NextFrame{};
        journal.Add("routine.next-frame");
        co_await EndOfFrame{};
        journal.Add("routine.end-of-frame");
    }
};

class FrameOrder : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Runtime::Get().AddSystem(&system, kEveryPhase);
        SceneManager::SetBuildList({{"Next", [this](Scene&) { journal.Add("scene.build"); }}});
    }
    void TearDown() override {
        Runtime::Get().RemoveSystem(&system);
        CoreFixture::TearDown();
    }
    ProbeSystem system{journal};
};

TEST_F(FrameOrder, OneFrameRunsThePhaseTableTopToBottom) {
    auto& keeper = SceneObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    auto& asker = keeper.AddComponent<Asker>(journal, "p");
    auto& victim = SceneObject::Create("victim");
    victim.AddComponent<Probe>(journal, "victim");
    Frame(0.0f);  // starts everything, no physics step
    asker.victim = &victim;
    asker.loadScene = true;
    asker.StartRoutine(asker.Waits(journal));
    journal.lines.clear();

    Frame(0.02f);  // exactly one fixed step
    EXPECT_EQ(journal.lines, (std::vector<std::string>{
                                 "system.input",
                                 "p.physics", "victim.physics", "system.step",
                                 "p.frame", "victim.frame", "routine.next-frame", "system.updates",
                                 "p.late", "victim.late", "system.late-updates",
                                 "system.ui",
                                 "routine.end-of-frame", "system.end-routines",
                                 "victim.disable", "victim.destroy", "system.destruction",
                                 "scene.build", "system.scene-load",
                                 "system.render",
                                 "system.audio",
                             }));
}

TEST_F(FrameOrder, RenderingSeesTheFramesEndOfFrameRoutinesDestroysAndSceneLoad) {
    auto& holder = SceneObject::Create("holder");
    DontDestroyOnLoad(holder);
    auto& asker = holder.AddComponent<Asker>(journal, "p");
    Ref<SceneObject> delayed = &SceneObject::Create("delayed");
    DontDestroyOnLoad(*delayed);
    Destroy(*delayed, 0.04f);
    Frame();
    bool routineDone = false;
    asker.StartRoutine([](bool& done) -> Routine {
        co_await EndOfFrame{};
        done = true;
    }(routineDone));
    asker.loadScene = true;

    struct Seen { bool routineDone, delayedLive; std::string scene; };
    std::vector<Seen> seen;
    system.onPhase = [&](FramePhase phase) {
        if (phase == FramePhase::Render)
            seen.push_back({routineDone, delayed.IsLive(), SceneManager::GetActiveScene().name()});
    };
    Frame();  // 1/30 s of game time: the delayed destroy is not yet due
    Frame();  // now it is
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].routineDone) << "end-of-frame routines resume before the frame is drawn";
    EXPECT_EQ(seen[0].scene, "Next") << "a load asked for this frame is what this frame draws";
    EXPECT_TRUE(seen[0].delayedLive);
    EXPECT_FALSE(seen[1].delayedLive) << "a delayed destroy that fell due is gone before drawing";
}

TEST_F(FrameOrder, ASceneLoadedInAFrameIsDrawnWithItsComponentsStarted) {
    SceneManager::SetBuildList({{"Next", [this](Scene&) {
                                     journal.Add("scene.build");
                                     SceneObject::Create("n").AddComponent<Probe>(journal, "n");
                                 }}});
    auto& holder = SceneObject::Create("holder");
    DontDestroyOnLoad(holder);
    auto& asker = holder.AddComponent<Asker>(journal, "p");
    Frame();
    asker.loadScene = true;
    journal.lines.clear();
    Frame(0.02f);
    // Started before the picture, but its first physics step and frame wait for the next frame.
    EXPECT_LT(journal.IndexOf("scene.build"), journal.IndexOf("n.start"));
    EXPECT_LT(journal.IndexOf("n.start"), journal.IndexOf("system.render"));
    EXPECT_EQ(journal.IndexOf("n.frame"), -1);
    EXPECT_EQ(journal.IndexOf("n.physics"), -1);
    journal.lines.clear();
    Frame(0.02f);
    EXPECT_EQ(journal.IndexOf("n.start"), -1) << "started once";
    EXPECT_LT(journal.IndexOf("n.physics"), journal.IndexOf("n.frame"));
}

TEST_F(FrameOrder, DestroysAndLoadsAskedForBetweenFramesWaitForTheFrameEndOrAFlush) {
    auto& o = SceneObject::Create("o");
    o.AddComponent<Probe>(journal, "o");
    Ref<SceneObject> ref = &o;
    Frame();
    journal.lines.clear();

    Destroy(o);
    SceneManager::LoadScene("Next");
    EXPECT_FALSE(ref.IsLive()) << "dead from the mark on";
    EXPECT_EQ(journal.lines, std::vector<std::string>{}) << "but nothing is torn down between frames";
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
    Frame();
    EXPECT_LT(journal.IndexOf("o.late"), journal.IndexOf("o.disable")) << "it had its frame";
    EXPECT_EQ(journal.IndexOf("o.destroy"), journal.IndexOf("o.disable") + 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");

    auto& p = SceneObject::Create("p");
    p.AddComponent<Probe>(journal, "p");
    Destroy(p);
    SceneManager::LoadScene("Next");
    journal.lines.clear();
    Runtime::Get().FlushDeferred();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"p.disable", "p.destroy", "scene.build"}));
}

TEST_F(FrameOrder, AFlushInsideAFrameWaitsForTheFramesOwnEnd) {
    auto& o = SceneObject::Create("o");
    auto& asker = o.AddComponent<Asker>(journal, "p");
    auto& victim = SceneObject::Create("victim");
    victim.AddComponent<Probe>(journal, "victim");
    Frame();
    system.onPhase = [&](FramePhase phase) {
        if (phase != FramePhase::Updates) return;
        Runtime::Get().FlushDeferred();
        journal.Add("flushed");
    };
    asker.victim = &victim;
    journal.lines.clear();
    Frame();
    EXPECT_LT(journal.IndexOf("flushed"), journal.IndexOf("victim.destroy"));
    EXPECT_LT(journal.IndexOf("victim.late"), journal.IndexOf("victim.destroy"));
}

// A listener that unsubscribes when it is destroyed, and one that destroys it when the event is
// raised. Raised between frames, the destroy used to free the second listener while the raise
// was still going to call it.
class Listener : public Component {
public:
    Event<>* event = nullptr;
    SceneObject* destroyOnRaise = nullptr;
    int heard = 0;
    void Subscribe(Event<>& e) {
        event = &e;
        e.Subscribe(this, &Listener::Heard);
    }
    void Heard() {
        ++heard;
        if (destroyOnRaise) Destroy(*std::exchange(destroyOnRaise, nullptr));
    }
    void OnDestroy() override {
        if (event) event->Unsubscribe(this, &Listener::Heard);
    }
};

TEST_F(FrameOrder, ADestroyRaisedByAnEventBetweenFramesLeavesLaterListenersStanding) {
    Event<> event;
    auto& first = SceneObject::Create("first").AddComponent<Listener>();
    auto& secondObject = SceneObject::Create("second");
    auto& second = secondObject.AddComponent<Listener>();
    first.Subscribe(event);
    second.Subscribe(event);
    first.destroyOnRaise = &secondObject;
    Ref<Listener> secondRef = &second;

    event.Raise();  // outside any frame, as a tool or a test would
    EXPECT_EQ(first.heard, 1);
    EXPECT_FALSE(secondRef.IsLive());
    EXPECT_EQ(second.heard, 0) << "a listener destroyed during the raise is not called";
    Runtime::Get().FlushDeferred();
    EXPECT_EQ(event.SubscriberCount(), 1u) << "the destroyed listener unsubscribed itself";
    event.Raise();
    EXPECT_EQ(first.heard, 2);
}

}  // namespace
