/*
 * Checks how the coin shortage message lives on screen: it fades in, holds, fades out and is
 * destroyed, and the factory limits how often a new one opens. Most tests go through the factory,
 * which creates the window under the canvas and keeps a pointer to the latest one; the last test
 * builds a window by hand to change its speed. Time advances only through Frame and Seconds, so
 * each expected opacity follows from the game time summed so far in that test.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/infrastructure/ManagerRunner.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/ManagersContainerTemplate.h"
#include "game/infrastructure/factory/GameFactory.h"
#include "game/infrastructure/factory/NotEnoughCoinsToBuyWindow.h"
#include "tests/unit/menu/MenuFixture.h"

namespace {

using game::NotEnoughCoinsToBuyWindow;

class CoinShortageWindowTest : public menu_testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Factory() dereferences ManagersContainer::Instance(), so the runner has to be created
        // before a test makes its first attempt.
        engine::SceneObject::Create("ManagerRunner").AddComponent<game::ManagerRunner>(game::MakeManagersContainerTemplate());
        canvas = &engine::SceneObject::Create("Canvas");
        Frame();
    }
    static game::GameFactory& Factory() { return game::ManagersContainer::Instance()->Factory(); }
    // Searches the whole runtime, so it also counts windows that the factory no longer points to.
    static std::vector<NotEnoughCoinsToBuyWindow*> Windows() {
        return engine::Runtime::Get().FindAll<NotEnoughCoinsToBuyWindow>();
    }
    void Attempt() { Factory().CreateMessageNotEnoughCoinsToBuy(canvas->transform()); }
    static float Opacity(NotEnoughCoinsToBuyWindow* w) { return w->GetComponent<engine::CanvasGroup>()->alpha; }

    engine::SceneObject* canvas = nullptr;
};

// At normal speed the phases are 1 s in, 1.5 s held and 1 s out, so the window is gone after about
// 3.5 s.
TEST_F(CoinShortageWindowTest, FadesInHoldsFadesOutAndGoes) {
    Attempt();
    ASSERT_EQ(Windows().size(), 1u);
    NotEnoughCoinsToBuyWindow* window = Windows()[0];
    EXPECT_EQ(window->transform().parent(), &canvas->transform());
    // The raw pointer cannot tell that the window was destroyed; the Ref turns false then, so it
    // is checked before the last opacity reads.
    engine::Ref<NotEnoughCoinsToBuyWindow> ref(window);
    Frame();
    EXPECT_LT(Opacity(window), 0.1f);
    Seconds(0.5f);
    EXPECT_NEAR(Opacity(window), 0.5f, 0.05f);
    Seconds(0.6f);  // opaque, holding
    EXPECT_GE(Opacity(window), 1.0f - 1e-4f);
    Seconds(1.4f);
    EXPECT_GE(Opacity(window), 1.0f - 1e-4f) << "still holding 2.5 s after it opened";
    // About 3.1 s have passed, 0.6 s into the fade out, so the opacity should be near 0.4.
    Seconds(0.6f);
    ASSERT_TRUE(ref);
    EXPECT_LT(Opacity(window), 0.6f) << "fading out";
    Seconds(0.6f);
    EXPECT_FALSE(ref) << "gone about 3.5 s after it opened";
    EXPECT_TRUE(Windows().empty());
}

TEST_F(CoinShortageWindowTest, AttemptsWithinTwoSecondsShowOneWindowLaterOnesASecond) {
    Attempt();
    Seconds(1.0f);
    // This attempt comes 1 s after the first, inside the two second gate, so it adds no window.
    Attempt();
    EXPECT_EQ(Windows().size(), 1u);
    NotEnoughCoinsToBuyWindow* first = Factory().MessageNotEnoughCoinsToBuy();
    // Now about 2.05 s after the first attempt. The gate counts from the window that opened, not
    // from the refused attempt at 1 s, which would have kept it shut until 3 s.
    Seconds(1.05f);
    Attempt();
    EXPECT_EQ(Windows().size(), 2u) << "the first still fades out while the second opens";
    EXPECT_NE(Factory().MessageNotEnoughCoinsToBuy(), first);
    EXPECT_NE(Factory().MessageNotEnoughCoinsToBuy(), nullptr);
}

TEST_F(CoinShortageWindowTest, HidingEarlyFadesOutFromTheCurrentOpacity) {
    Attempt();
    Seconds(0.4f);
    NotEnoughCoinsToBuyWindow* window = Factory().MessageNotEnoughCoinsToBuy();
    engine::Ref<NotEnoughCoinsToBuyWindow> ref(window);
    const float reached = Opacity(window);
    // The factory drops its pointer at once while the window lives on to fade, which is why the
    // test keeps its own pointer and Ref.
    Factory().HideCoinsMessage();
    EXPECT_EQ(Factory().MessageNotEnoughCoinsToBuy(), nullptr);
    Frame();
    EXPECT_LT(Opacity(window), reached);
    // From about 0.4 the fade needs 0.4 s; had it restarted from full opacity, the window would
    // still exist here.
    Seconds(0.5f);
    EXPECT_FALSE(ref);
    // 0.4 + 0.5 + 1.2 s is just past the two second gate, which early hiding does not shorten or
    // reset here.
    Seconds(1.2f);
    Attempt();
    EXPECT_EQ(Windows().size(), 1u) << "the gate has opened again, so a new window shows";
}

TEST_F(CoinShortageWindowTest, FinishedWindowIsLeftAloneAndPausedTimeHoldsEverything) {
    Attempt();
    Seconds(4.0f);
    EXPECT_TRUE(Windows().empty());
    Factory().HideCoinsMessage();  // nothing left to hide: nothing happens
    Attempt();
    ASSERT_EQ(Windows().size(), 1u);
    engine::Time::SetTimeScale(0.0f);
    Seconds(5.0f);
    EXPECT_EQ(Windows().size(), 1u);
    EXPECT_FALSE(Factory().CanCreateNotCoinsMessage()) << "the gate waits in game time too";
    // The time scale is static state, so it is put back before the test ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CoinShortageWindowTest, FasterWindowFadesInHalfTheTimeAndHoldsAsLong) {
    auto& object = engine::SceneObject::Create("Window", &canvas->transform());
    auto& group = object.AddComponent<engine::CanvasGroup>();
    auto& window = object.AddComponent<NotEnoughCoinsToBuyWindow>();
    // No factory is involved here, so the opacity group is wired by hand before the first frame
    // runs.
    window._opacityGroup = &group;
    // The speed scales both fades but not the hold: 1 / 2 = 0.5 s each way, 2.5 s in all.
    window._speedShow = 2.0f;
    engine::Ref<NotEnoughCoinsToBuyWindow> ref(&window);
    Seconds(0.55f);
    EXPECT_GE(group.alpha, 1.0f - 1e-4f);
    Seconds(1.4f);
    EXPECT_GE(group.alpha, 1.0f - 1e-4f);
    Seconds(0.75f);
    EXPECT_FALSE(ref) << "0.5 s in, 1.5 s held, 0.5 s out";
}

}  // namespace
