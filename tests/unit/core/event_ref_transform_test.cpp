#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/core/Event.h"
#include "tests/unit/core/CoreFixture.h"

using namespace engine;

namespace {
// Two methods with separate counters, so a test can tell the same target with another method from
// the same method on another target.
struct Listener {
    int a = 0, b = 0;
    void A() { ++a; }
    void B() { ++b; }
};
}  // namespace

TEST(Events, UnsubscribeRemovesOnlyTheSameTargetAndMethod) {
    Event<> e;
    Listener x, y;
    e.Raise();  // no subscribers: nothing happens
    e.Subscribe(&x, &Listener::A);
    e.Subscribe(&x, &Listener::B);
    e.Subscribe(&y, &Listener::A);
    e.Unsubscribe(&x, &Listener::A);
    e.Unsubscribe(&y, &Listener::B);  // never subscribed: no effect
    e.Raise();
    EXPECT_EQ(x.a, 0);
    EXPECT_EQ(x.b, 1);
    EXPECT_EQ(y.a, 1);
}

TEST(Events, ACallbackMayUnsubscribeWhileTheEventIsRaised) {
    Event<int> e;
    int calls = 0;
    Listener l;
    // Clearing empties the event in mid-raise, yet the second callback still gets its 2, giving 2
    // + 2 = 4.
    e.Subscribe([&](int v) { calls += v; e.Clear(); });
    e.Subscribe([&](int v) { calls += v; });
    e.Raise(2);
    EXPECT_EQ(calls, 4);  // the raise works on a copy
    e.Raise(2);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(e.HasSubscribers());
    (void)l;
}

namespace {
struct Hearing : Component {
    int heard = 0;
    void Hear(int n) { heard += n; }
};
}  // namespace

TEST(Events, EntriesOfDestroyedComponentsAreSkippedAndDropped) {
    Runtime::Reset();
    Event<int> e;
    auto& gone = SceneObject::Create("gone").AddComponent<Hearing>();
    auto& kept = SceneObject::Create("kept").AddComponent<Hearing>();
    e.Subscribe(&gone, &Hearing::Hear);
    e.Subscribe(&kept, &Hearing::Hear);
    Destroy(gone.gameObject());
    e.Raise(1);  // marked, not yet freed: already skipped
    EXPECT_EQ(gone.heard, 0);
    EXPECT_EQ(kept.heard, 1);
    Runtime::Get().FlushDeferred();  // freed: a raise must not reach it (the sanitizers watch)
    e.Raise(2);
    EXPECT_EQ(kept.heard, 3);
    e.Subscribe(&kept, &Hearing::Hear);
    EXPECT_EQ(e.SubscriberCount(), 2u) << "the dead entry went when the next one came";
    Runtime::Reset();
}

#ifndef NDEBUG
TEST(RefsDeathTest, ReachingThroughADeadReferenceAsserts) {
    Runtime::Reset();
    auto& o = SceneObject::Create("o");
    Ref<SceneObject> ref = &o;
    Destroy(o);
    EXPECT_DEATH((void)ref->name(), "Ref used after its object was destroyed");
    EXPECT_DEATH((void)(*ref).name(), "Ref used after its object was destroyed");
    Runtime::Reset();
}
#endif

TEST(Refs, ReadAsNoneOnceTheObjectIsGone) {
    Runtime::Reset();
    Ref<SceneObject> empty;
    EXPECT_FALSE(empty);
    auto& o = SceneObject::Create("o");
    Ref<SceneObject> ref = &o;
    Ref<SceneObject> copy = ref;
    EXPECT_TRUE(copy.IsLive());
    Destroy(o);  // dead from the mark on, before the frame's end takes it away
    EXPECT_FALSE(ref.IsLive());
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy.Get(), nullptr);
    Runtime::Reset();
}

TEST(Transforms, EulerAnglesApplyZThenXThenYAndReadBackNormalised) {
    struct Case { glm::vec3 in, out; };
    std::vector<Case> cases = {
        {{0, 0, 90}, {0, 0, 90}},
        {{0, 0, -90}, {0, 0, 270}},
        {{30, 45, 60}, {30, 45, 60}},
        {{0, 0, 360}, {0, 0, 0}},
        {{-10, 370, 0}, {350, 10, 0}},
    };
    // Angles come back in the range from 0 up to 360, so -90 reads as 270 and 370 as 10.
    for (auto& c : cases) {
        glm::vec3 back = Transform::QuatToEuler(Transform::EulerToQuat(c.in));
        EXPECT_TRUE(glm::all(glm::epsilonEqual(back, c.out, 1e-3f))) << back.x << " " << back.y << " " << back.z;
    }
    // Applied z first: rotating +x by z=90 then y=90 lands on... +y stays +y under the y turn.
    glm::vec3 v = Transform::EulerToQuat({0, 90, 90}) * glm::vec3(1, 0, 0);
    // The order matters: with y first, +x would turn to -z, and the z turn would leave it there.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(v, glm::vec3(0, 1, 0), 1e-5f)));
}

TEST(Transforms, WorldPoseGoesThroughParentsAndSurvivesReparenting) {
    Runtime::Reset();
    auto& parent = SceneObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 0, 90});
    auto& child = SceneObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    // The parent's 90 degree z turn takes the local (1, 0, 0) to (0, 1, 0), and its position adds
    // (10, 0, 0).
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().position(), glm::vec3(10, 1, 0), 1e-5f)));
    // Passing true keeps the world position across the change of parent, so the same point is
    // expected again.
    child.transform().SetParent(nullptr, true);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().position(), glm::vec3(10, 1, 0), 1e-5f)));
    EXPECT_EQ(parent.transform().childCount(), 0);
    // +z is forward; LookAt turns it toward the target.
    child.transform().LookAt(child.transform().position() + glm::vec3(1, 0, 0));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().forward(), glm::vec3(1, 0, 0), 1e-5f)));
    Runtime::Reset();
}

TEST(Transforms, AChangeAnywhereUpTheChainIsSeenAndReadingIsNot) {
    Runtime::Reset();
    auto& root = SceneObject::Create("root");
    auto& middle = SceneObject::Create("middle", &root.transform());
    auto& leaf = SceneObject::Create("leaf", &middle.transform());
    auto& elsewhere = SceneObject::Create("elsewhere");
    struct Case {
        const char* what;
        std::function<void()> change;
        bool seenByLeaf;
    };
    const Case cases[] = {
        {"reading the world pose", [&] { (void)leaf.transform().position(), (void)leaf.transform().rotation(); }, false},
        {"another object moving", [&] { elsewhere.transform().SetPosition({1, 2, 0}); }, false},
        {"the leaf's local position", [&] { leaf.transform().SetLocalPosition({0, 1, 0}); }, true},
        {"the leaf's world rotation", [&] { leaf.transform().SetEulerAngles({0, 0, 10}); }, true},
        {"the leaf rotated", [&] { leaf.transform().Rotate({0, 0, 5}); }, true},
        {"the middle's local rotation", [&] { middle.transform().SetLocalEulerAngles({0, 0, 30}); }, true},
        {"the root's scale", [&] { root.transform().SetLocalScale({2, 2, 2}); }, true},
        {"the root's world position", [&] { root.transform().SetPosition({5, 0, 0}); }, true},
        {"the middle leaving the root", [&] { middle.transform().SetParent(nullptr, false); }, true},
        {"the middle under another parent", [&] { middle.transform().SetParent(&elsewhere.transform()); }, true},
    };
    // The world pose worked out from the locals up the chain, without anything kept.
    auto freshWorld = [](const Transform& t) {
        glm::mat4 m(1.0f);
        glm::quat q(1, 0, 0, 0);
        for (const Transform* n = &t; n; n = n->parent()) {
            m = glm::translate(glm::mat4(1.0f), n->localPosition()) * glm::mat4_cast(n->localRotation()) *
                glm::scale(glm::mat4(1.0f), n->localScale()) * m;
            q = n->localRotation() * q;
        }
        return std::pair{m, q};
    };
    for (const Case& c : cases) {
        (void)leaf.transform().localToWorld(), (void)leaf.transform().rotation();  // kept, then changed
        const auto stamp = Transform::ChangeStamp();
        EXPECT_TRUE(leaf.transform().UnchangedSince(stamp)) << c.what;
        c.change();
        EXPECT_EQ(!leaf.transform().UnchangedSince(stamp), c.seenByLeaf) << c.what;
        auto [world, rotation] = freshWorld(leaf.transform());
        for (int col = 0; col < 4; ++col)
            EXPECT_TRUE(glm::all(glm::epsilonEqual(leaf.transform().localToWorld()[col], world[col], 1e-5f))) << c.what;
        EXPECT_GT(std::abs(glm::dot(leaf.transform().rotation(), glm::normalize(rotation))), 1.0f - 1e-5f) << c.what;
        EXPECT_TRUE(glm::all(glm::epsilonEqual(leaf.transform().position(), glm::vec3(world[3]), 1e-5f))) << c.what;
    }
    // A new object is new to every stamp taken before it.
    const auto before = Transform::ChangeStamp();
    EXPECT_FALSE(SceneObject::Create("late", &leaf.transform()).transform().UnchangedSince(before));
    Runtime::Reset();
}
