#pragma once
// Everything the input service knows, independent of where it came from. Devices (SDL events,
// tests, the scenario runner) report changes at any time; Commit() at the start of a frame turns
// them into what the frame reads (fingers and the mouse also go straight on to the UI's
// pointer seam, which handles each change as it arrives): held keys, keys that went down or up since the last frame,
// axes, touches and the tilt. A key pressed and released between two frames still reads as
// down-this-frame and up-this-frame, so a quick tap is never lost.
#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Gamepad.h"
#include "engine/input/InputKind.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TiltStandIn.h"
#include "engine/input/Touch.h"

namespace engine {

// The axis that tilts the desktop's stand-in phone (defined by the game's action table).
inline constexpr const char* kTiltAxis = "Tilt";

class InputState {
public:
    // Reports from devices.
    void SetKey(KeyCode key, bool down);
    void SetGamepadConnected(bool connected);
    void SetGamepadButton(int button, bool down);
    void SetGamepadAxis(GamepadAxis axis, float value);  // sticks -1..1 (y down positive), triggers 0..1
    void FingerDown(int fingerId, glm::vec2 position);
    void FingerMove(int fingerId, glm::vec2 position);
    void FingerUp(int fingerId, glm::vec2 position, bool canceled = false);
    void MouseMove(glm::vec2 position);
    void MouseButton(int button, bool down, glm::vec2 position);
    void SetSensorAcceleration(glm::vec3 g);  // a real motion sensor, in g
    void MouseWheel(glm::vec2 steps);         // wheel notches, x right and y away from the player
    // The window lost focus: every finger and the mouse finger end as canceled.
    void CancelPointers();
    // Overrides for tests and the scenario runner; std::nullopt hands control back to devices.
    void OverrideAxis(const std::string& name, std::optional<float> value);
    void OverrideAcceleration(std::optional<glm::vec3> g);

    // Start of a frame: edges, touch phases and the tilt stand-in advance by `dt` real seconds.
    void Commit(float dt);
    void Clear();

    // What the frame reads.
    bool GetKey(KeyCode key) const { return Valid(key) && _held[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return Valid(key) && _down[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return Valid(key) && _up[Index(key)]; }
    bool anyKeyDown() const { return _down.any(); }
    bool GetJoystickButton(int button) const;
    bool GetJoystickButtonDown(int button) const;
    bool GetJoystickButtonUp(int button) const;
    bool anyJoystickButtonDown() const;
    bool gamepadConnected() const { return _padConnected; }
    // The pad was pulled out since the last frame.
    bool gamepadRemovedThisFrame() const { return _padRemoved; }
    // A stick (dead zone applied, y down positive) or trigger of the pad.
    float GetGamepadAxis(GamepadAxis axis) const;
    // Wheel notches turned since the last frame.
    glm::vec2 mouseScrollDelta() const { return _wheel; }
    InputKind lastInputKind() const { return _lastKind; }
    // Raw axis: -1/0/1 from keys, the stick value from the pad, whichever is stronger.
    // Returns std::nullopt for a name that is not an axis.
    std::optional<float> GetAxisRaw(const std::string& name) const;
    glm::vec3 acceleration() const { return _acceleration; }
    bool hasMotionSensor() const { return _sensorSeen; }

    bool multiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }
    const std::vector<Touch>& touches() const { return _touches; }
    // Touches plus the mouse as one more finger (id kMousePointerId) while its left button is held,
    // for the UI's event system.
    const std::vector<Touch>& pointers() const { return _pointers; }
    glm::vec2 mousePosition() const { return _mousePosition; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

private:
    struct Finger {
        glm::vec2 position{0.0f};
        glm::vec2 reported{0.0f};
        bool began = true;  // not yet reported as Began
        bool ended = false;
        bool canceled = false;
    };
    static bool Valid(KeyCode key) { return int(key) > 0 && int(key) < kKeyCodeCount; }
    static size_t Index(KeyCode key) { return size_t(key); }
    float TiltTarget() const;
    static void CommitFingers(std::map<int, Finger>& fingers, std::vector<Touch>& out);
    bool IsIgnored(int fingerId) const;

    std::bitset<kKeyCodeCount> _held, _down, _up;  // what the frame reads
    std::bitset<kKeyCodeCount> _liveHeld, _pendingDown, _pendingUp;
    std::array<bool, kGamepadButtonCount> _pad{}, _padDown{}, _padUp{};
    std::array<bool, kGamepadButtonCount> _livePad{}, _pendingPadDown{}, _pendingPadUp{};
    std::array<float, size_t(GamepadAxis::Count)> _padAxes{};
    bool _padConnected = false;
    bool _padRemoved = false, _pendingPadRemoved = false;

    std::map<int, Finger> _fingers;
    std::vector<int> _ignoredFingers;    // extra fingers while multi-touch is off
    std::map<int, Finger> _mouseFinger;  // at most one entry, kMousePointerId
    std::vector<Touch> _touches, _pointers;
    bool _multiTouch = true;
    glm::vec2 _mousePosition{0.0f};
    std::array<bool, 3> _mouse{}, _mouseDown{}, _mouseUp{};
    std::array<bool, 3> _liveMouse{}, _pendingMouseDown{}, _pendingMouseUp{};

    glm::vec2 _wheel{0.0f}, _pendingWheel{0.0f};
    InputKind _lastKind = InputKind::None;

    std::map<std::string, float> _axisOverrides;
    std::optional<glm::vec3> _accelerationOverride;
    glm::vec3 _sensor{0.0f, 0.0f, -1.0f};
    bool _sensorSeen = false;
    TiltStandIn _standIn;
    glm::vec3 _acceleration{0.0f, 0.0f, -1.0f};
};

}  // namespace engine
