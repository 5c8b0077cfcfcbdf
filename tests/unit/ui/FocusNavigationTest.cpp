#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectMirror.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "unit/ui/UITestScene.h"

namespace engine {
namespace {

using namespace uitest;

constexpr float kFrame = 1.0f / 60.0f;

struct Placed {
    const char* name;
    glm::vec2 centre;
    glm::vec2 size{200, 100};
};

// Layouts on a 1920x1080 canvas (y up), each a panel of buttons.
// A menu like the main one: a wide button with three in a row under it and a corner button.
const std::vector<Placed> kMenu = {
    {"Play", {960, 560}, {540, 160}}, {"Settings", {600, 360}}, {"Rate", {960, 360}}, {"Share", {1320, 360}},
    {"Exit", {175, 100}},
};
// The same menu mirrored, as a right-to-left language lays it out.
std::vector<Placed> Mirrored(const std::vector<Placed>& layout) {
    std::vector<Placed> out = layout;
    for (auto& p : out) p.centre.x = 1920.0f - p.centre.x;
    return out;
}
// Two columns where the nearer button by centre distance sits in the other column.
const std::vector<Placed> kColumns = {
    {"A1", {400, 800}}, {"A2", {400, 500}}, {"A3", {400, 200}}, {"B1", {700, 650}, {200, 100}},
};

enum Key { Up, Down, Left, Right, Tab, BackTab };

struct Case {
    const char* what;
    std::vector<Placed> layout;
    std::vector<Key> keys;
    const char* focused;
};

class FocusNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetUI();
        Input::Install(false);
        Input::Reset();
        canvas = &MakeCanvas();
        Step();
    }
    void TearDown() override { Input::Reset(); }

    void Step() { Runtime::Get().StepFrame(kFrame); }
    void Tap(KeyCode key) {
        Input::InjectKey(key, true);
        Step();
        Input::InjectKey(key, false);
        Step();
    }
    void Send(Key key) {
        switch (key) {
            case Up: Tap(KeyCode::UpArrow); break;
            case Down: Tap(KeyCode::S); break;   // WASD works the same as the arrows
            case Left: Tap(KeyCode::LeftArrow); break;
            case Right: Tap(KeyCode::D); break;
            case Tab: Tap(KeyCode::Tab); break;
            case BackTab:
                Input::InjectKey(KeyCode::LeftShift, true);
                Tap(KeyCode::Tab);
                Input::InjectKey(KeyCode::LeftShift, false);
                break;
        }
    }
    // A full-screen panel with a focus scope holding the layout; `start` names the start control.
    FocusScope& Panel(const std::string& name, const std::vector<Placed>& layout, const char* start = nullptr) {
        SceneObject& panel = MakeBox(name, canvas->transform(), {960, 540}, {1920, 1080});
        auto& scope = panel.AddComponent<FocusScope>();
        for (const auto& p : layout) {
            Button& b = MakeButton(p.name, panel.transform(), p.centre, p.size);
            if (start && std::string(p.name) == start) scope.startFocus = {&b};
        }
        return scope;
    }
    std::string Focused() const {
        Selectable* s = FocusNavigator::Get().focused();
        return s ? s->gameObject().name() : "";
    }
    // A masked sideways list of ten cards 300 apart, 3000 wide in all, centred at `centre` in
    // `panel`; the cards sit at height `cardY` of the content.
    ScrollRect& CardList(SceneObject& panel, glm::vec2 centre, float cardY, std::vector<Button*>* cards = nullptr) {
        SceneObject& view = MakeBox("List", panel.transform(), centre, {1000, 400});
        view.AddComponent<RectMask>();
        SceneObject& content = SceneObject::Create("Content", &view.transform());
        auto& contentRect = content.AddComponent<RectTransform>();
        contentRect.anchorMin = {0.0f, 0.0f};
        contentRect.anchorMax = {0.0f, 1.0f};
        contentRect.pivot = {0.0f, 0.5f};
        contentRect.sizeDelta = {3000.0f, 0.0f};
        auto& scroll = view.AddComponent<ScrollRect>();
        scroll.content = &contentRect;
        for (int i = 0; i < 10; ++i) {
            Button& card = MakeButton("Card" + std::to_string(i), content.transform(), {150.0f + i * 300.0f, cardY});
            if (cards) cards->push_back(&card);
        }
        return scroll;
    }
    Canvas* canvas = nullptr;
};

TEST_F(FocusNavigationTest, KeysMoveTheFocusByTheLayout) {
    const std::vector<Case> cases = {
        {"starts where the panel says", kMenu, {}, "Play"},
        {"down from a wide button goes to the one right under it", kMenu, {Down}, "Rate"},
        {"left along a row", kMenu, {Down, Left}, "Settings"},
        {"past the row's end to the corner button beyond", kMenu, {Down, Left, Left}, "Exit"},
        {"nothing further that way: stays", kMenu, {Down, Left, Down, Down, Left}, "Exit"},
        {"down from the row to the corner", kMenu, {Down, Left, Down}, "Exit"},
        {"up returns to the wide button", kMenu, {Down, Right, Up}, "Play"},
        {"mirrored: left goes where right went", Mirrored(kMenu), {Down, Left}, "Share"},
        {"mirrored: the corner is on the other side", Mirrored(kMenu), {Down, Right, Down}, "Exit"},
        {"a column is followed over a nearer neighbour", kColumns, {Down}, "A2"},
        {"across to the other column", kColumns, {Right}, "B1"},
        {"Tab walks rows top to bottom, left to right", kMenu, {Tab, Tab}, "Rate"},
        {"Tab wraps round", kMenu, {Tab, Tab, Tab, Tab, Tab}, "Play"},
        {"Shift+Tab walks back and wraps", kMenu, {BackTab}, "Exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetUI();
        Input::Reset();
        canvas = &MakeCanvas();
        Panel("Panel", c.layout, c.layout[0].name);
        Step();
        for (Key k : c.keys) Send(k);
        EXPECT_EQ(Focused(), c.focused);
    }
}

TEST_F(FocusNavigationTest, ReturnSpaceAndKeypadEnterPressTheFocusedButton) {
    FocusScope& scope = Panel("Menu", kMenu, "Rate");
    int clicks = 0;
    scope.gameObject().transform().Find("Rate")->gameObject().GetComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
    Step();
    for (KeyCode key : {KeyCode::Return, KeyCode::Space, KeyCode::KeypadEnter}) Tap(key);
    EXPECT_EQ(clicks, 3);
    // The pad's A presses too.
    Input::InjectJoystickButton(0, true);
    Step();
    Input::InjectJoystickButton(0, false);
    Step();
    EXPECT_EQ(clicks, 4);
}

TEST_F(FocusNavigationTest, ADialogOnTopTakesTheFocusAndGivesItBackWhenClosed) {
    Panel("Menu", kMenu, "Play");
    Step();
    Send(Down);
    Send(Right);
    ASSERT_EQ(Focused(), "Share");
    // A dialog shown over the menu, with a shade that covers the menu's buttons.
    SceneObject& dialog = MakeBox("Dialog", canvas->transform(), {960, 540}, {1920, 1080});
    auto& scope = dialog.AddComponent<FocusScope>();
    MakeButton("Yes", dialog.transform(), {760, 540});
    Button& no = MakeButton("No", dialog.transform(), {1160, 540});
    scope.startFocus = {&no};
    Step();
    EXPECT_EQ(Focused(), "No");   // the safe choice
    Send(Up);
    Send(Down);
    EXPECT_EQ(Focused(), "No");   // the menu's buttons behind the dialog are out of reach
    Send(Left);
    EXPECT_EQ(Focused(), "Yes");
    dialog.SetActive(false);
    Step();
    EXPECT_EQ(Focused(), "Share");
}

TEST_F(FocusNavigationTest, CoveredHiddenAndDisabledControlsAreSkipped) {
    FocusScope& scope = Panel("Menu", kMenu, "Play");
    Transform& panel = scope.transform();
    panel.Find("Rate")->gameObject().GetComponent<Button>()->SetInteractable(false);
    panel.Find("Settings")->gameObject().SetActive(false);
    MakeBox("Sticker", panel, {1320, 360}, {260, 160});   // drawn over Share
    Step();
    Send(Down);
    EXPECT_EQ(Focused(), "Exit");
    // A control that goes away while focused hands the focus back to the start.
    panel.Find("Exit")->gameObject().SetActive(false);
    Step();
    EXPECT_EQ(Focused(), "Play");
}

TEST_F(FocusNavigationTest, ExplicitNeighboursOverrideTheLayout) {
    FocusScope& scope = Panel("Menu", kMenu, "Play");
    auto* play = scope.transform().Find("Play")->gameObject().GetComponent<Button>();
    play->navigateDown = scope.transform().Find("Exit")->gameObject().GetComponent<Button>();
    Step();
    Send(Down);
    EXPECT_EQ(Focused(), "Exit");
}

TEST_F(FocusNavigationTest, SideNeighboursFollowAMirroredLayout) {
    // Written for the left-to-right menu: Exit's right neighbour is Rate (past Settings).
    auto wire = [](FocusScope& scope) {
        auto button = [&](const char* name) { return scope.transform().Find(name)->gameObject().GetComponent<Button>(); };
        button("Exit")->navigateRight = button("Rate");
        button("Rate")->navigateLeft = button("Exit");
    };
    struct Side {
        bool mirrored;
        std::vector<Key> keys;
        const char* focused;
    };
    const Side cases[] = {
        {false, {Down, Left}, "Exit"},                     // from Rate, left is the corner
        {false, {Down, Left, Right}, "Rate"},
        {true, {Down, Right}, "Exit"},                     // mirrored: the corner is on the right
        {true, {Down, Right, Left}, "Rate"},
        {true, {Down, Left}, "Share"},                     // and left is the layout's own way again
    };
    for (const Side& c : cases) {
        SCOPED_TRACE(c.mirrored ? "mirrored" : "left to right");
        ResetUI();
        Input::Reset();
        canvas = &MakeCanvas();
        FocusNavigator::Get().SetRightToLeft(c.mirrored);
        FocusScope& scope = Panel("Menu", c.mirrored ? Mirrored(kMenu) : kMenu, "Play");
        wire(scope);
        Step();
        for (Key k : c.keys) Send(k);
        EXPECT_EQ(Focused(), c.focused);
    }
    FocusNavigator::Get().SetRightToLeft(false);
}

TEST_F(FocusNavigationTest, LeftAndRightChangeAFocusedSlider) {
    SceneObject& panel = MakeBox("Settings", canvas->transform(), {960, 540}, {1920, 1080});
    panel.AddComponent<FocusScope>();
    auto& slider = MakeBox("Volume", panel.transform(), {960, 700}, {460, 40}).AddComponent<Slider>();
    slider.SetRange(0.0f, 1.0f);
    slider.SetValue(0.5f);
    MakeButton("Close", panel.transform(), {960, 300});
    Step();
    ASSERT_EQ(Focused(), "Volume");
    Send(Left);
    Send(Left);
    EXPECT_NEAR(slider.value(), 0.3f, 1e-5f);
    for (int i = 0; i < 12; ++i) Send(Right);
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);   // stops at the end
    Send(Down);
    EXPECT_EQ(Focused(), "Close");
}

// In a mirrored layout a slider grows leftwards like the bars beside it: its fill and knob are
// drawn from the right end, a finger sets the value it points at, and left and right move the knob
// the way the keys say on screen. Mirroring back restores the left-to-right slider.
TEST_F(FocusNavigationTest, AMirroredSliderGrowsLeftwardsUnderTheFingerAndTheKeys) {
    SceneObject& panel = MakeBox("Settings", canvas->transform(), {960, 540}, {1920, 1080});
    panel.AddComponent<FocusScope>();
    auto& object = MakeBox("Volume", panel.transform(), {960, 700}, {460, 40});   // x 730..1190
    Slider& slider = MakeSlider(object);
    slider.SetRange(0.0f, 1.0f);
    slider.SetValue(0.25f);
    Step();
    for (bool mirrored : {true, false}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "mirrored back");
        MirrorHorizontally(panel.transform());
        FocusNavigator::Get().SetRightToLeft(mirrored);
        slider.SetValue(0.25f);
        Step();
        const float knobX = mirrored ? 1190.0f - 0.25f * 460.0f : 730.0f + 0.25f * 460.0f;
        const CanvasRect fillRect = slider.fillRect->WorldRect();
        EXPECT_NEAR(slider.handleRect->WorldRect().center().x, knobX, 0.01f);
        EXPECT_NEAR(mirrored ? fillRect.min.x : fillRect.max.x, knobX, 0.01f);
        EXPECT_NEAR(mirrored ? fillRect.max.x : fillRect.min.x, mirrored ? 1190.0f : 730.0f, 0.01f);
        // A finger a tenth of the way in from the left.
        PointerInput::Down(1, canvas->CanvasToScreen({776, 700}));
        PointerInput::DispatchQueued();
        PointerInput::Up(1, canvas->CanvasToScreen({776, 700}));
        PointerInput::DispatchQueued();
        EXPECT_NEAR(slider.value(), mirrored ? 0.9f : 0.1f, 1e-4f);
        slider.SetValue(0.5f);
        ASSERT_EQ(Focused(), "Volume");
        Send(Left);
        EXPECT_NEAR(slider.value(), mirrored ? 0.6f : 0.4f, 1e-5f) << "left moves the knob left";
        Send(Right);
        Send(Right);
        EXPECT_NEAR(slider.value(), mirrored ? 0.4f : 0.6f, 1e-5f) << "right moves the knob right";
    }
    FocusNavigator::Get().SetRightToLeft(false);
}

TEST_F(FocusNavigationTest, MovingAlongAScrolledListBringsTheFocusIntoView) {
    SceneObject& panel = MakeBox("Levels", canvas->transform(), {960, 540}, {1920, 1080});
    panel.AddComponent<FocusScope>();
    std::vector<Button*> cards;
    ScrollRect& scroll = CardList(panel, {960, 540}, 200, &cards);
    SceneObject& view = scroll.gameObject();
    Step();
    ASSERT_EQ(Focused(), "Card0");
    for (int i = 0; i < 6; ++i) Send(Right);
    EXPECT_EQ(Focused(), "Card6");
    const CanvasRect shown = view.GetComponent<RectTransform>()->WorldRect();
    const CanvasRect card = cards[6]->rectTransform().WorldRect();
    EXPECT_GE(card.min.x, shown.min.x);
    EXPECT_LE(card.max.x, shown.max.x);
    EXPECT_GT(scroll.horizontalNormalizedPosition(), 0.0f);

    // The wheel and Page Up scroll the list back; the focus follows onto a card in sight.
    const float before = scroll.horizontalNormalizedPosition();
    Input::InjectMouseWheel({0.0f, 2.0f});
    Step();
    EXPECT_LT(scroll.horizontalNormalizedPosition(), before);
    Tap(KeyCode::PageUp);
    Tap(KeyCode::PageUp);
    EXPECT_EQ(scroll.horizontalNormalizedPosition(), 0.0f);
    const CanvasRect focused = FocusNavigator::Get().focused()->rectTransform().WorldRect();
    EXPECT_TRUE(shown.Contains(focused.center())) << Focused();
}

// The wheel turns a list wherever the mouse rests: over the list itself (between its cards), or
// elsewhere on a panel whose only list it is, while the focus is on a control outside the list.
TEST_F(FocusNavigationTest, TheWheelScrollsTheListWithTheFocusOutsideIt) {
    SceneObject& panel = MakeBox("Levels", canvas->transform(), {960, 540}, {1920, 1080});
    panel.AddComponent<FocusScope>();
    Button& back = MakeButton("Back", panel.transform(), {150, 980}, {120, 120});
    ScrollRect& scroll = CardList(panel, {960, 500}, 50);
    Step();
    Input::InjectMouseMove(ToWindow(*canvas, back.rectTransform().WorldRect().center()));
    Step();
    ASSERT_EQ(Focused(), "Back");
    // Turned towards the player over the back button: the list goes on, the focus stays put.
    Input::InjectMouseWheel({0.0f, -2.0f});
    Step();
    const float overBack = scroll.horizontalNormalizedPosition();
    EXPECT_GT(overBack, 0.0f);
    EXPECT_EQ(Focused(), "Back");
    // Over the list, above the cards' row: on it goes.
    Input::InjectMouseMove(ToWindow(*canvas, {960, 650}));
    Step();
    Input::InjectMouseWheel({0.0f, -2.0f});
    Step();
    EXPECT_GT(scroll.horizontalNormalizedPosition(), overBack);
}

TEST_F(FocusNavigationTest, TouchHidesTheRingAndTheMouseMovesTheFocus) {
    Panel("Menu", kMenu, "Play");
    Step();
    EXPECT_TRUE(FocusNavigator::Get().RingVisible());
    Input::InjectMouseMove(ToWindow(*canvas, {1320, 360}));
    Step();
    EXPECT_EQ(Focused(), "Share");
    EXPECT_TRUE(FocusNavigator::Get().RingVisible());
    Input::InjectTouchDown(5, ToWindow(*canvas, {10, 10}));
    Step();
    Input::InjectTouchUp(5, ToWindow(*canvas, {10, 10}));
    Step();
    EXPECT_FALSE(FocusNavigator::Get().RingVisible());
    Send(Left);
    EXPECT_TRUE(FocusNavigator::Get().RingVisible());
}

TEST_F(FocusNavigationTest, PadBIsTheBackKeyOnlyWhileAPanelHasTheFocus) {
    Input::InjectJoystickButton(1, true);
    Step();
    EXPECT_FALSE(FocusNavigator::Get().backRequested());   // riding: B brakes
    Input::InjectJoystickButton(1, false);
    Panel("Menu", kMenu, "Play");
    Step();
    Input::InjectJoystickButton(1, true);
    Step();
    EXPECT_TRUE(FocusNavigator::Get().backRequested());
    Input::InjectJoystickButton(1, false);
    Step();
    EXPECT_FALSE(FocusNavigator::Get().backRequested());
}

}  // namespace
}  // namespace engine
