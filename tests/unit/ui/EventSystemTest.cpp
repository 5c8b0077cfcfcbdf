#include <gtest/gtest.h>
#include <functional>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "unit/ui/UITestScene.h"

namespace engine {
namespace {

using namespace uitest;

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetUI();
        canvas = &MakeCanvas();
        Runtime::Get().StepFrame(1.0f / 60.0f);
    }
    void Down(int64_t id, glm::vec2 units) { PointerInput::Down(id, ToWindow(*canvas, units)); PointerInput::DispatchQueued(); }
    void Move(int64_t id, glm::vec2 units) { PointerInput::Move(id, ToWindow(*canvas, units)); PointerInput::DispatchQueued(); }
    void Up(int64_t id, glm::vec2 units) { PointerInput::Up(id, ToWindow(*canvas, units)); PointerInput::DispatchQueued(); }

    // Tallies the events of one button. The subscribed lambdas hold a pointer to this object, so
    // it has to stay in place for as long as the button can raise events.
    struct Counter {
        int clicks = 0, presses = 0, releases = 0;
        void Watch(Button& b) {
            b.onClick.Subscribe([this] { ++clicks; });
            b.onPress.Subscribe([this] { ++presses; });
            b.onRelease.Subscribe([this] { ++releases; });
        }
    };
    Canvas* canvas = nullptr;
};

TEST_F(EventSystemTest, TwoFingersHoldTwoButtonsAtOnce) {
    Button& throttle = MakeButton("Throttle", canvas->transform(), {1700, 200});
    Button& lean = MakeButton("Lean", canvas->transform(), {200, 200});
    Runtime::Get().StepFrame(1.0f / 60.0f);
    Counter t, l;
    t.Watch(throttle);
    l.Watch(lean);

    // Both points lie inside the default 200 x 100 buttons: Lean covers x 100..300 and y 150..250,
    // so (200, 210) hits it off centre.
    Down(11, {1700, 200});
    Down(12, {200, 210});
    EXPECT_TRUE(throttle.IsPressed());
    EXPECT_TRUE(lean.IsPressed());
    EXPECT_EQ(t.presses, 1);
    EXPECT_EQ(l.presses, 1);

    Up(12, {200, 210});   // lifting one finger releases only its button
    EXPECT_TRUE(throttle.IsPressed());
    EXPECT_FALSE(lean.IsPressed());
    EXPECT_EQ(l.releases, 1);
    EXPECT_EQ(t.releases, 0);

    Move(11, {1900, 900});   // sliding off still holds; lifting away does not click
    Up(11, {1900, 900});
    EXPECT_FALSE(throttle.IsPressed());
    EXPECT_EQ(t.releases, 1);
    EXPECT_EQ(t.clicks, 0);
    EXPECT_EQ(l.clicks, 1);
}

TEST_F(EventSystemTest, MouseIsOneMoreFingerAndCancelReleasesWithoutClick) {
    Button& a = MakeButton("A", canvas->transform(), {500, 500});
    Runtime::Get().StepFrame(1.0f / 60.0f);
    Counter c;
    c.Watch(a);
    Down(PointerInput::kMousePointerId, {500, 500});
    Down(3, {510, 490});
    EXPECT_EQ(c.presses, 2);
    PointerInput::Cancel(3);
    PointerInput::DispatchQueued();
    EXPECT_TRUE(a.IsPressed()) << "the mouse still holds it";
    Up(PointerInput::kMousePointerId, {500, 500});
    EXPECT_FALSE(a.IsPressed());
    EXPECT_EQ(c.releases, 2);
    EXPECT_EQ(c.clicks, 1) << "only the mouse lifted over it";
    EXPECT_EQ(EventSystem::Get().pressedPointerCount(), 0);
}

TEST_F(EventSystemTest, TopmostGraphicTakesThePointerAndInteractableIsRespected) {
    Button& below = MakeButton("Below", canvas->transform(), {960, 540}, {400, 400});
    Button& above = MakeButton("Above", canvas->transform(), {960, 540}, {200, 200});   // later sibling: on top
    Runtime::Get().StepFrame(1.0f / 60.0f);
    Counter b, a;
    b.Watch(below);
    a.Watch(above);

    struct Step { const char* what; std::function<void()> setup; glm::vec2 at; int aboveClicks, belowClicks; };
    // The steps share one scene and the click totals run on, so their order matters. Above covers
    // x 860..1060 and y 440..640, Below x 760..1160 and y 340..740; (960, 540) is therefore in
    // both and (800, 400) in Below alone.
    const Step steps[] = {
        {"top of the stack wins", [] {}, {960, 540}, 1, 0},
        {"outside the top button, the one below", [] {}, {800, 400}, 1, 1},
        {"a non-interactable button swallows the press", [&] { above.SetInteractable(false); }, {960, 540}, 1, 1},
        {"a graphic that is no raycast target lets it through",
         [&] { above.GetComponent<Image>()->raycastTarget = false; }, {960, 540}, 1, 2},
        {"an inactive object is not hit", [&] {
             // Raycasting is switched back on so that only the inactive object can explain why the
             // press reaches the button below.
             above.GetComponent<Image>()->raycastTarget = true;
             above.gameObject().SetActive(false);
         }, {960, 540}, 1, 3},
        {"a group that blocks no raycasts is passed through", [&] {
             above.gameObject().SetActive(true);
             above.SetInteractable(true);
             above.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
         }, {960, 540}, 1, 4},
        {"a non-interactable group makes its buttons deaf", [&] {
             below.gameObject().AddComponent<CanvasGroup>().interactable = false;
         }, {800, 400}, 1, 4},
    };
    for (const auto& s : steps) {
        // No frame is stepped between the change and the press, so hit testing has to read the
        // current state of the objects rather than something gathered in the last frame.
        s.setup();
        Down(1, s.at);
        Up(1, s.at);
        EXPECT_EQ(a.clicks, s.aboveClicks) << s.what;
        EXPECT_EQ(b.clicks, s.belowClicks) << s.what;
    }
    EXPECT_FALSE(below.IsInteractable());
    Runtime::Get().StepFrame(1.0f / 60.0f);   // looks follow groups once a frame
    EXPECT_EQ(below.GetComponent<Image>()->stateTint, below.disabledTint) << "disabled look";
}

TEST_F(EventSystemTest, InteractabilityFollowsGroupsAddedChangedMovedUnderAndDestroyed) {
    SceneObject& open = MakeBox("Open", canvas->transform(), {960, 540}, {800, 600});
    SceneObject& shut = MakeBox("Shut", canvas->transform(), {960, 540}, {800, 600});
    shut.AddComponent<CanvasGroup>().interactable = false;
    Button& button = MakeButton("Button", open.transform(), {960, 540});
    CanvasGroup* added = nullptr;
    struct Case {
        const char* what;
        std::function<void()> change;
        bool interactable;
    };
    const Case cases[] = {
        {"no group closed above", [] {}, true},
        {"a closed group added above", [&] { (added = &open.AddComponent<CanvasGroup>())->interactable = false; }, false},
        {"that group opened", [&] { added->interactable = true; }, true},
        {"that group closed and switched off", [&] { added->interactable = false, added->SetEnabled(false); }, true},
        {"switched on again", [&] { added->SetEnabled(true); }, false},
        {"that group destroyed", [&] { Destroy(*added); }, true},
        {"moved under a closed group", [&] { button.transform().SetParent(&shut.transform()); }, false},
        {"moved back", [&] { button.transform().SetParent(&open.transform()); }, true},
    };
    for (const Case& c : cases) {
        (void)button.IsInteractable();  // read, and so kept, before each change
        c.change();
        Runtime::Get().StepFrame(1.0f / 60.0f);
        EXPECT_EQ(button.IsInteractable(), c.interactable) << c.what;
    }
}

// Both buttons sit at the same canvas point, so the sorting order of their canvases is what tells
// them apart. The tint is checked right after Down and Up, without waiting for a frame.
TEST_F(EventSystemTest, HigherSortingCanvasIsHitFirstAndPressedLookShows) {
    Button& back = MakeButton("Back", canvas->transform(), {960, 540});
    Canvas& popup = MakeCanvas();
    popup.sortingOrder = 5;
    Button& front = MakeButton("Front", popup.transform(), {960, 540});
    Runtime::Get().StepFrame(1.0f / 60.0f);
    Down(1, {960, 540});
    EXPECT_TRUE(front.IsPressed());
    EXPECT_FALSE(back.IsPressed());
    EXPECT_EQ(front.GetComponent<Image>()->stateTint, front.pressedTint);
    Up(1, {960, 540});
    EXPECT_EQ(front.GetComponent<Image>()->stateTint, front.normalTint);
}

TEST_F(EventSystemTest, ComponentsOfTheGameGetPointerDownAndUp) {
    struct HoldProbe : UIBehaviour, IPointerDownHandler, IPointerUpHandler {
        bool held = false;
        void OnPointerDown(const PointerEventData&) override { held = true; }
        void OnPointerUp(const PointerEventData&) override { held = false; }
    };
    // The box has an Image but no Button, so the probe gets its calls purely by implementing the
    // handler interfaces. It spans 250..350 on both axes, which puts the up at (900, 900) well
    // outside.
    auto& box = MakeBox("Hold", canvas->transform(), {300, 300}, {100, 100});
    auto& probe = box.AddComponent<HoldProbe>();
    Runtime::Get().StepFrame(1.0f / 60.0f);
    Down(7, {300, 300});
    EXPECT_TRUE(probe.held);
    Up(7, {900, 900});
    EXPECT_FALSE(probe.held) << "the up goes to whoever took the down, wherever it lifts";
}

TEST_F(EventSystemTest, WindowPixelsMapThroughHighDpiAndCanvasScale) {
    UIScreen::SetDrawableSize({2560, 1440});
    UIScreen::SetWindowSize({1280, 720});
    Button& corner = MakeButton("Corner", canvas->transform(), {100, 100}, {200, 200});
    Runtime::Get().StepFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1440.0f / 1080.0f);
    // Canvas (100,100) is drawable (133.3, 1306.7), window (66.7, 653.3).
    PointerInput::Down(1, {66.7f, 653.3f});
    PointerInput::DispatchQueued();
    EXPECT_TRUE(corner.IsPressed());
    PointerInput::Up(1, {66.7f, 653.3f});
    PointerInput::DispatchQueued();
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A probe that notes, at each frame, how many clicks the button has had by then.
class ClickWatcher : public Component {
public:
    const int* clicks = nullptr;
    std::vector<int> seenInFrame, seenInLateFrame;
    void OnFrame() override { seenInFrame.push_back(*clicks); }
    void OnLateFrame() override { seenInLateFrame.push_back(*clicks); }
};

TEST(PointerDispatchTest, ClicksReachTheUIInsideTheFrameAfterItsUpdates) {
    uitest::ResetUI();
    Input::Install(false);
    Canvas& canvas = uitest::MakeCanvas();
    Button& button = uitest::MakeButton("B", canvas.transform(), {500, 500});
    auto& watcher = SceneObject::Create("watcher").AddComponent<ClickWatcher>();
    int clicks = 0;
    bool clickedInFrame = false;
    long clickFrame = -1;
    button.onClick.Subscribe([&] {
        ++clicks;
        clickedInFrame = Runtime::Get().InFrame();
        clickFrame = Time::frameCount();
    });
    watcher.clicks = &clicks;
    Runtime::Get().StepFrame(1.0f / 60.0f);

    PointerInput::Down(1, uitest::ToWindow(canvas, {500, 500}));
    PointerInput::Up(1, uitest::ToWindow(canvas, {500, 500}));
    EXPECT_EQ(clicks, 0) << "between frames, pointer events wait for the frame";
    EXPECT_EQ(PointerInput::queuedCount(), 2u);
    Runtime::Get().StepFrame(1.0f / 60.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(clickedInFrame);
    EXPECT_EQ(clickFrame, Time::frameCount()) << "with the time of the frame it runs in";
    EXPECT_EQ(watcher.seenInLateFrame.back(), 0) << "after the frame's late updates";
    Runtime::Get().StepFrame(1.0f / 60.0f);
    EXPECT_EQ(watcher.seenInFrame.back(), 1);
}

}  // namespace
}  // namespace engine
