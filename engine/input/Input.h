#pragma once
// The game's input: keys, the two raw axes, the first pad's buttons, the accelerometer and the
// touches, as of the start of this frame. Install() hooks the service into the runtime (it drains
// the window's events and commits each frame's edges in the frame's input phase, and hands the
// pointer events to the UI in its UI dispatch phase) and into the window's event queue. Headless runs install it
// without devices and drive it through the Inject* calls, which go through the same path as a
// real device, so a test sees exactly what a player would.
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Gamepad.h"
#include "engine/input/InputKind.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class InputState;

class Input {
public:
    // `openDevices`: also open the game controller and motion sensor subsystems (windowed runs).
    static void Install(bool openDevices);
    // Extra pad layouts, in SDL's mapping format, read when the devices open (before any pad is
    // opened) on top of SDL's own table and the SDL_GAMECONTROLLERCONFIG(_FILE) settings. A
    // missing file is fine; an unreadable one is logged.
    static void SetControllerMappingsFile(std::string path);
    static void Uninstall();
    static bool installed();
    // Forgets every key, finger, override and the tilt; keeps the installation.
    static void Reset();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);  // went down since the last frame
    static bool GetKeyUp(KeyCode key);    // went up since the last frame
    static bool anyKeyDown();
    // "Horizontal" or "Vertical": -1, 0 or 1 from keys, the stick's value from a pad.
    // An unknown name reads 0 and is logged once.
    static float GetAxisRaw(const std::string& name);
    // Buttons of the first game controller: 0 south (A), 1 east (B), 2 west (X), 3 north (Y), ...
    static bool GetJoystickButton(int button);
    static bool GetJoystickButtonDown(int button);
    static bool anyJoystickButtonDown();
    static bool gamepadConnected();
    // The pad was pulled out since the last frame (a level pauses).
    static bool gamepadRemovedThisFrame();
    // Shakes the pad, where it can: `strength` 0..1 for `seconds`. Without a pad, nothing.
    static void Rumble(float strength, float seconds);
    // The last rumble asked for (tests: a headless run has no pad to feel it).
    struct RumbleRequest {
        float strength = 0.0f, seconds = 0.0f;
        int count = 0;
    };
    static RumbleRequest lastRumble();
    // A stick of the first pad (dead zone applied, y down positive) or a trigger (0..1).
    static float GetGamepadAxis(GamepadAxis axis);
    // Wheel notches turned since the last frame (y positive away from the player).
    static glm::vec2 mouseScrollDelta();
    // The kind of device the player used last (keys, mouse, pad or touch).
    static InputKind lastInputKind();
    // Gravity as the phone feels it, in g: about (0, -1, 0) held upright, x grows tilting right.
    static glm::vec3 acceleration();

    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // Touches plus the mouse as one finger (kMousePointerId): what the UI's pointers read.
    static const std::vector<Touch>& pointers();
    static glm::vec2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Actions of the game's action table (ActionMap), by name: held now, went down this frame.
    static bool GetAction(const std::string& action);
    static bool GetActionDown(const std::string& action);
    // Held through one of the action's pad-button bindings.
    static bool GetActionOnPad(const std::string& action);

    // The device's back key (Escape on desktop).
    static bool backKeyDown() { return GetKeyDown(KeyCode::Escape); }

    // Injection, for tests and the scenario runner. Changes show from the next frame on.
    static void InjectKey(KeyCode key, bool down);
    static void InjectJoystickButton(int button, bool down);
    // A pad plugged in (true) or pulled out (false), as the controller layer reports it.
    static void InjectGamepadConnected(bool connected);
    static void InjectGamepadAxis(GamepadAxis axis, float value);
    static void InjectMouseMove(glm::vec2 windowPosition);
    static void InjectMouseWheel(glm::vec2 steps);
    static void InjectAxis(const std::string& name, std::optional<float> value);
    static void InjectAcceleration(std::optional<glm::vec3> g);
    static void InjectTouchDown(int fingerId, glm::vec2 position);
    static void InjectTouchMove(int fingerId, glm::vec2 position);
    static void InjectTouchUp(int fingerId, glm::vec2 position);
    // Commits pending changes now, as the input phase would (for tests that do not step the runtime).
    static void CommitFrame(float dt);

    static InputState& state();
};

}  // namespace engine
