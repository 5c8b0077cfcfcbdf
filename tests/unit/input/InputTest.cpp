#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/EventPump.h"
#include "engine/input/PointerInput.h"
#include "tests/support/TempFolder.h"

using engine::Input;
using engine::KeyCode;

namespace {

// The engine knows actions only by name: a small table of the kind the game hands it.
void DefineTestActions() {
    using engine::AnalogSource;
    using engine::GamepadAxis;
    using engine::InputBinding;
    auto& map = engine::ActionMap::Get();
    map.Clear();
    map.Define("Left", {InputBinding::Key(KeyCode::LeftArrow), InputBinding::Key(KeyCode::A), InputBinding::Pad(13)});
    map.Define("Right", {InputBinding::Key(KeyCode::RightArrow), InputBinding::Key(KeyCode::D), InputBinding::Pad(14)});
    map.Define("Up", {InputBinding::Key(KeyCode::UpArrow), InputBinding::Key(KeyCode::W), InputBinding::Pad(0)});
    map.Define("Down", {InputBinding::Key(KeyCode::DownArrow), InputBinding::Key(KeyCode::S), InputBinding::Pad(1)});
    map.Define("TiltLeft", {InputBinding::Key(KeyCode::Q)});
    map.Define("TiltRight", {InputBinding::Key(KeyCode::E)});
    map.DefineAxis("Horizontal", "Left", "Right", {{GamepadAxis::LeftX, 1.0f}});
    map.DefineAxis("Vertical", "Down", "Up", {{GamepadAxis::LeftY, -1.0f}});
    map.DefineAxis(engine::kTiltAxis, "TiltLeft", "TiltRight", {{GamepadAxis::RightX, 1.0f}});
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        Input::Install(false);
        Input::Reset();
        Input::SetMultiTouchEnabled(true);
        engine::Log::ClearCaptured();
        DefineTestActions();
    }
    void TearDown() override {
        engine::PointerInput::SetHandler(nullptr);
        Input::Reset();
    }
    static void Frame() { engine::Runtime::Get().StepFrame(1.0f / 60.0f); }
    static void SendKey(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        engine::EventPump::Dispatch(e);
    }
};

TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    SendKey(SDL_SCANCODE_SPACE, true);
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));

    SendKey(SDL_SCANCODE_SPACE, true, true);  // auto-repeat is not a new press
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));

    SendKey(SDL_SCANCODE_SPACE, false);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    // No event is sent before this step: the release edge has to expire by itself, not by being
    // replaced by a later event.
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

// Comparing the held state before and after the frame would see "up" both times and lose the tap.
// The edges must be recorded as the events arrive: down then up before one step gives a press
// edge, a release edge and a key that is not held.
TEST_F(InputTest, TapBetweenTwoFramesStillReadsAsPressAndRelease) {
    SendKey(SDL_SCANCODE_ESCAPE, true);
    SendKey(SDL_SCANCODE_ESCAPE, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

// The back key has its own scancode but must land on Escape, so code that polls Escape needs no
// separate case for phones.
TEST_F(InputTest, PhoneBackKeyArrivesAsEscape) {
    SendKey(SDL_SCANCODE_AC_BACK, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, RawAxesFromKeys) {
    struct Case {
        std::vector<KeyCode> held;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{KeyCode::RightArrow}, 1, 0},
        {{KeyCode::A}, -1, 0},
        {{KeyCode::LeftArrow, KeyCode::D}, 0, 0},  // opposite keys cancel
        {{KeyCode::W}, 0, 1},
        {{KeyCode::DownArrow}, 0, -1},
        {{KeyCode::UpArrow, KeyCode::S, KeyCode::D}, 1, 0},
        {{KeyCode::LeftArrow, KeyCode::A}, -1, 0},  // two keys for one side still read 1
    };
    for (const Case& c : cases) {
        // No case releases its keys, so without this reset the keys of one row would still be held
        // in the next and change its sums.
        Input::Reset();
        for (KeyCode k : c.held) Input::InjectKey(k, true);
        Frame();
        // Exact comparison is fine because keys give whole values. With UpArrow, S and D held, up
        // and down cancel to 0 vertically while D alone gives 1 horizontally. The message prints
        // only how many keys were held.
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal) << c.held.size();
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical) << c.held.size();
    }
}

TEST_F(InputTest, StickGivesItsValueAndTheStrongerSourceWins) {
    auto& state = Input::state();
    state.SetGamepadConnected(true);
    state.SetGamepadAxis(engine::GamepadAxis::LeftX, 0.1f);   // inside the dead zone
    // The stick's Y axis grows downwards while "Vertical" grows upwards, so -1 on the stick has to
    // read as +1.
    state.SetGamepadAxis(engine::GamepadAxis::LeftY, -1.0f);  // pushed up
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);

    // The expected -0.5 fits a dead zone of 0.19 with the remaining travel stretched back to the
    // full range: (0.595 - 0.19) / (1 - 0.19) = 0.405 / 0.81 = 0.5. Without the stretch the axis
    // would jump when leaving the dead zone.
    state.SetGamepadAxis(engine::GamepadAxis::LeftX, -0.595f);
    Frame();
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), -0.5f, 1e-3f);
    // The stick still reads -0.5 here. Adding the sources would give 0.5; taking the one with the
    // larger magnitude gives the key's 1.
    Input::InjectKey(KeyCode::RightArrow, true);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);

    // The key is released and the pad disconnected in the same frame because the strongest source
    // wins: either of them would hide an injected 0.25.
    Input::InjectAxis("Horizontal", 0.25f);
    Input::InjectKey(KeyCode::RightArrow, false);
    state.SetGamepadConnected(false);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.25f);
}

// An axis is typically polled every frame, so a misspelt name must not flood the log. Five reads
// give five zeros but one line; each matching line adds 1 to the count through the bool result of
// the search.
TEST_F(InputTest, UnknownAxisReadsZeroAndIsLoggedOnce) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Input::GetAxisRaw("Throttle"), 0.0f);
    int lines = 0;
    for (const auto& line : engine::Log::Captured()) lines += line.text.find("Throttle") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(InputTest, JoystickButtonsHoldAndEdge) {
    Input::InjectJoystickButton(2, true);
    Frame();
    EXPECT_TRUE(Input::GetJoystickButton(2));
    EXPECT_TRUE(Input::GetJoystickButtonDown(2));
    EXPECT_FALSE(Input::GetJoystickButton(1));
    Frame();
    EXPECT_TRUE(Input::GetJoystickButton(2));
    EXPECT_FALSE(Input::GetJoystickButtonDown(2));
    // An index far beyond the pressed button must simply read as not held.
    EXPECT_FALSE(Input::GetJoystickButton(99));
    Input::InjectJoystickButton(2, false);
    Frame();
    EXPECT_FALSE(Input::GetJoystickButton(2));
}

// Touches are listed in the order the fingers came down, so an index into the list is not a finger
// id and can change when an earlier finger leaves.
TEST_F(InputTest, TwoFingersAreSeparatePointersWithTheirOwnPhases) {
    std::vector<engine::PointerEvent> seen;
    engine::PointerInput::SetHandler([&](const engine::PointerEvent& e) { seen.push_back(e); });
    Input::InjectTouchDown(3, {100, 600});
    Input::InjectTouchDown(7, {1200, 600});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);

    Input::InjectTouchMove(7, {1210, 590});
    Input::InjectTouchUp(3, {100, 600});
    Frame();
    // A lifted finger stays in the list for one frame with phase Ended, so the count is still 2.
    // Finger 7 went from (1200, 600) to (1210, 590), hence the delta of (10, -10).
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(10, -10));
    // Finger 3 is dropped now and finger 7 moves up to index 0. It did not move in this frame, so
    // it is Stationary and the handler hears nothing.
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Stationary);

    // Two downs, one move and one up. The move comes before the up because it was injected first,
    // although finger 3 comes first in the touch list.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].pointerId, 3);
    EXPECT_EQ(seen[1].pointerId, 7);
    EXPECT_EQ(seen[2].phase, engine::PointerPhase::Move);
    EXPECT_EQ(seen[3].pointerId, 3);
    EXPECT_EQ(seen[3].phase, engine::PointerPhase::Up);
}

// A touch carries one phase per frame, so a tap that starts and ends before a step is spread over
// two: Began, then Ended, then gone. Keys differ, since they can show both edges in the same
// frame.
TEST_F(InputTest, QuickTapShowsBeganThenEnded) {
    Input::InjectTouchDown(1, {5, 5});
    Input::InjectTouchUp(1, {5, 5});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    std::vector<engine::PointerEvent> seen;
    engine::PointerInput::SetHandler([&](const engine::PointerEvent& e) { seen.push_back(e); });
    Input::SetMultiTouchEnabled(false);
    Input::InjectTouchDown(1, {10, 10});
    Input::InjectTouchDown(2, {20, 20});
    Input::InjectTouchMove(2, {25, 25});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(seen.size(), 1u);
    // The ignored finger stays ignored even after the first one lifts.
    Input::InjectTouchUp(1, {10, 10});
    Input::InjectTouchMove(2, {30, 30});
    // The first step shows finger 1 as Ended and the second removes it. An empty list after that
    // proves that finger 2 was not promoted when it moved.
    Frame();
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MouseIsOneMoreFingerForTheUi) {
    std::vector<engine::PointerEvent> seen;
    engine::PointerInput::SetHandler([&](const engine::PointerEvent& e) { seen.push_back(e); });
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 40;
    e.button.y = 50;
    engine::EventPump::Dispatch(e);
    Input::InjectTouchDown(4, {300, 300});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 1);        // the mouse is not a touch...
    // The list puts the touch first and the mouse after it, even though the mouse button was
    // dispatched earlier. The handler sees them in order of arrival, so there the mouse is first.
    ASSERT_EQ(Input::pointers().size(), 2u);  // ...but it is a pointer
    EXPECT_EQ(Input::pointers()[1].fingerId, engine::kMousePointerId);
    EXPECT_EQ(Input::pointers()[1].position, glm::vec2(40, 50));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].pointerId, engine::PointerInput::kMousePointerId);

    // Mouse events that the window system makes up from touches are not a second pointer.
    SDL_Event synthetic{};
    synthetic.type = SDL_MOUSEBUTTONUP;
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    synthetic.button.button = SDL_BUTTON_LEFT;
    engine::EventPump::Dispatch(synthetic);
    Frame();
    // Had the made-up release been accepted, it would have let go of the real left button and sent
    // an Up to the handler.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(seen.size(), 2u);
}

// After focus is lost the matching release may never arrive, and a control could stay pressed. The
// touch is reported as Canceled for a frame and the handler gets Cancel instead of Up, so the UI
// can let go without treating it as a tap.
TEST_F(InputTest, LosingFocusCancelsEveryPointer) {
    std::vector<engine::PointerEvent> seen;
    engine::PointerInput::SetHandler([&](const engine::PointerEvent& e) { seen.push_back(e); });
    Input::InjectTouchDown(1, {10, 10});
    Frame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    engine::EventPump::Dispatch(e);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Canceled);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].phase, engine::PointerPhase::Cancel);
}

TEST_F(InputTest, TiltStandInEasesTowardsTheHeldSideAndBack) {
    // About 0.574 * 0.866 = 0.497, the sideways part of a unit-length gravity vector at full tilt.
    const float full = std::sin(glm::radians(35.0f)) * std::cos(glm::radians(30.0f));
    Frame();
    EXPECT_NEAR(Input::acceleration().x, 0.0f, 1e-6f);
    EXPECT_NEAR(glm::length(Input::acceleration()), 1.0f, 1e-5f);

    Input::InjectKey(KeyCode::E, true);
    Frame();
    const float afterOneFrame = Input::acceleration().x;
    EXPECT_GT(afterOneFrame, 0.0f);
    EXPECT_LT(afterOneFrame, 0.5f * full);  // smooth, not a jump
    // Sixty steps are one second, long enough for the easing to settle within 0.01 of the full
    // value.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(Input::acceleration().x, full, 0.01f);
    EXPECT_GT(Input::acceleration().x, 0.07f);  // past the game's dead zone
    EXPECT_NEAR(glm::length(Input::acceleration()), 1.0f, 1e-5f);

    // Both changes fall in the same frame, so the tilt has to swing through the whole range, from
    // about +0.497 to -0.497, within one second.
    Input::InjectKey(KeyCode::E, false);
    Input::InjectKey(KeyCode::Q, true);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(Input::acceleration().x, -full, 0.01f);
}

TEST_F(InputTest, InjectedAccelerationWinsUntilCleared) {
    Input::InjectAcceleration(glm::vec3(0.3f, -0.9f, 0.0f));
    Frame();
    // The injected vector is returned exactly as given and is not normalised: its length is about
    // 0.95. Passing nullopt hands control back to the keys, and with none held x is 0 again.
    EXPECT_EQ(Input::acceleration(), glm::vec3(0.3f, -0.9f, 0.0f));
    Input::InjectAcceleration(std::nullopt);
    Frame();
    EXPECT_NEAR(Input::acceleration().x, 0.0f, 1e-6f);
}

// Writes pause and focus callbacks into one list, so their order relative to each other can be
// checked. The list is borrowed and used without a null check, so it must be set before the first
// window event.
struct AppProbe : engine::Component {
    std::vector<std::string>* journal = nullptr;
    void OnAppPause(bool paused) override { journal->push_back(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { journal->push_back(focused ? "focus" : "blur"); }
};

TEST_F(InputTest, WindowMinimiseRestoreAndFocusReachComponents) {
    std::vector<std::string> journal;
    engine::SceneObject::Create("probe").AddComponent<AppProbe>().journal = &journal;
    Frame();
    auto send = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        engine::EventPump::Dispatch(e);
    };
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    send(SDL_WINDOWEVENT_MINIMIZED);
    send(SDL_WINDOWEVENT_HIDDEN);  // some window managers hide as well: still one pause
    send(SDL_WINDOWEVENT_RESTORED);
    send(SDL_WINDOWEVENT_FOCUS_GAINED);
    // No frame is stepped after the events, so the callbacks have to run during Dispatch itself.
    // Five events give four entries because the component is already paused when the window is
    // hidden.
    EXPECT_EQ(journal, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

}  // namespace

namespace {

TEST(InputWithoutInstall, HeadlessRunsGetTheirEdgesWithoutSettingUpInput) {
    engine::Runtime::Reset();
    Input::Uninstall();
    Input::Reset();
    DefineTestActions();
    Input::InjectKey(KeyCode::W, true);
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    Input::Reset();
}

}  // namespace

namespace {

// A player's own pad layouts file is read when the devices open; a missing one is no fault.
TEST(ControllerMappings, APlayersLayoutFileIsAddedAndAMissingOneIsSilent) {
    testing_support::TempFolder folder;
    const std::string file = folder.File("gamecontrollerdb.txt");
    {
        std::ofstream out(file);
        out << "# a pad SDL does not know\n"
               "03000000c01100001122000011010000,Skarvelo Test Pad,a:b0,b:b1,x:b2,y:b3,start:b7,"
               "leftx:a0,lefty:a1,platform:Linux,\n";
    }
    for (const std::string& path : {file, folder.File("missing.txt")}) {
        engine::Log::ClearCaptured();
        engine::InputState state;
        engine::SdlInputSource source(state);
        source.OpenDevices(path);
        int added = 0;
        for (const auto& line : engine::Log::Captured()) added += line.text.find("1 pad layouts from") != std::string::npos;
        EXPECT_EQ(added, path == file ? 1 : 0) << path;
        for (const auto& line : engine::Log::Captured()) EXPECT_EQ(line.text.find("unreadable"), std::string::npos);
        source.CloseDevices();
    }
}

}  // namespace
