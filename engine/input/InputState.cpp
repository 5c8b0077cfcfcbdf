#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/ActionMap.h"
#include "engine/input/PointerInput.h"

namespace engine {
namespace {

// Picks the value with the larger magnitude, sign kept. A tie keeps a, so for 1 and -1 the earlier
// source wins.
float Stronger(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

// With a dead zone of 0.19, a reading of 0.1 gives 0, and -0.595 gives (0.595 - 0.19) / 0.81 =
// 0.5, returned as -0.5.
float DeadZoned(float value) {
    const float magnitude = std::fabs(value);
    if (magnitude < kStickDeadZone) return 0.0f;
    // Rescale so the reading starts from 0 at the edge of the dead zone and still reaches 1.
    const float scaled = (magnitude - kStickDeadZone) / (1.0f - kStickDeadZone);
    return std::copysign(std::min(scaled, 1.0f), value);
}

}  // namespace

void InputState::SetKey(KeyCode key, bool down) {
    if (!Valid(key)) return;
    const size_t i = Index(key);
    if (_liveHeld[i] == down) return;  // key repeat
    _liveHeld[i] = down;
    if (down) _lastKind = InputKind::Keyboard;
    (down ? _pendingDown : _pendingUp)[i] = true;
}

void InputState::SetGamepadConnected(bool connected) {
    if (_padConnected && !connected) _pendingPadRemoved = true;
    _padConnected = connected;
    if (connected) return;
    for (int b = 0; b < kGamepadButtonCount; ++b) SetGamepadButton(b, false);
    _padAxes.fill(0.0f);
}

void InputState::SetGamepadButton(int button, bool down) {
    if (button < 0 || button >= kGamepadButtonCount || _livePad[button] == down) return;
    _livePad[button] = down;
    if (down) _lastKind = InputKind::Gamepad;
    (down ? _pendingPadDown : _pendingPadUp)[button] = true;
}

void InputState::SetGamepadAxis(GamepadAxis axis, float value) {
    if (axis == GamepadAxis::Count) return;
    _padAxes[size_t(axis)] = std::clamp(value, -1.0f, 1.0f);
    if (std::fabs(value) > 0.5f) _lastKind = InputKind::Gamepad;
}

float InputState::GetGamepadAxis(GamepadAxis axis) const {
    if (axis == GamepadAxis::Count) return 0.0f;
    return DeadZoned(_padAxes[size_t(axis)]);
}

void InputState::MouseWheel(glm::vec2 steps) {
    _pendingWheel += steps;
    _lastKind = InputKind::Mouse;
}

bool InputState::IsIgnored(int fingerId) const {
    return std::find(_ignoredFingers.begin(), _ignoredFingers.end(), fingerId) != _ignoredFingers.end();
}

void InputState::FingerDown(int fingerId, glm::vec2 position) {
    const bool othersDown =
        std::any_of(_fingers.begin(), _fingers.end(), [](const auto& f) { return !f.second.ended; });
    if (!_multiTouch && othersDown) {
        if (!IsIgnored(fingerId)) _ignoredFingers.push_back(fingerId);
        return;
    }
    Finger finger;
    finger.position = finger.reported = position;
    _fingers[fingerId] = finger;
    _lastKind = InputKind::Touch;
    PointerInput::Down(fingerId, position);
}

void InputState::FingerMove(int fingerId, glm::vec2 position) {
    auto it = _fingers.find(fingerId);
    // Ignores unknown fingers, fingers already lifted and reports without movement, so
    // PointerInput hears of real moves only.
    if (it == _fingers.end() || it->second.ended || it->second.position == position) return;
    it->second.position = position;
    PointerInput::Move(fingerId, position);
}

// Marks the finger and leaves its entry in place, since CommitFingers still has to report the last
// phase. A second up for the same finger does nothing.
void InputState::FingerUp(int fingerId, glm::vec2 position, bool canceled) {
    std::erase(_ignoredFingers, fingerId);
    auto it = _fingers.find(fingerId);
    if (it == _fingers.end()) return;
    if (it->second.ended) return;
    it->second.position = position;
    it->second.ended = true;
    it->second.canceled = canceled;
    if (canceled)
        PointerInput::Cancel(fingerId);
    else
        PointerInput::Up(fingerId, position);
}

void InputState::CancelPointers() {
    // FingerUp changes the entry but does not erase it, so calling it while iterating over the map
    // is valid.
    for (auto& [id, finger] : _fingers)
        if (!finger.ended) FingerUp(id, finger.position, true);
    if (auto it = _mouseFinger.find(kMousePointerId); it != _mouseFinger.end() && !it->second.ended) {
        it->second.ended = it->second.canceled = true;
        PointerInput::Cancel(kMousePointerId);
    }
    _liveMouse.fill(false);
}

void InputState::MouseMove(glm::vec2 position) {
    if (position == _mousePosition) return;
    _mousePosition = position;
    _lastKind = InputKind::Mouse;
    if (auto it = _mouseFinger.find(kMousePointerId); it != _mouseFinger.end() && !it->second.ended) {
        it->second.position = position;
        PointerInput::Move(kMousePointerId, position);
    }
}

void InputState::MouseButton(int button, bool down, glm::vec2 position) {
    // Moves first, so a drag reaches the button's position before the press or release is handled.
    // This also happens for a button index that is rejected below.
    MouseMove(position);
    if (button < 0 || button >= int(_liveMouse.size()) || _liveMouse[button] == down) return;
    _liveMouse[button] = down;
    (down ? _pendingMouseDown : _pendingMouseUp)[button] = true;
    // Only button 0 acts as a finger; the others have held state and edges but no pointer.
    if (button != 0) return;
    if (down) {
        Finger finger;
        finger.position = finger.reported = position;
        _mouseFinger[kMousePointerId] = finger;
        PointerInput::Down(kMousePointerId, position);
    } else if (auto it = _mouseFinger.find(kMousePointerId); it != _mouseFinger.end() && !it->second.ended) {
        it->second.ended = true;
        PointerInput::Up(kMousePointerId, position);
    }
}

void InputState::SetSensorAcceleration(glm::vec3 g) {
    _sensor = g;
    _sensorSeen = true;
}

void InputState::OverrideAxis(const std::string& name, std::optional<float> value) {
    if (value)
        _axisOverrides[name] = std::clamp(*value, -1.0f, 1.0f);
    else
        _axisOverrides.erase(name);
}

void InputState::OverrideAcceleration(std::optional<glm::vec3> g) {
    _accelerationOverride = g;
}

// Advances each finger by one phase and rebuilds the list. The delta is measured from the last
// reported position: reported at x 100, now at 108, gives 8. A tap that lands and lifts before one
// commit shows Began there, then Ended at the next, and is erased only then.
void InputState::CommitFingers(std::map<int, Finger>& fingers, std::vector<Touch>& out) {
    out.clear();
    for (auto it = fingers.begin(); it != fingers.end();) {
        Finger& f = it->second;
        Touch touch;
        touch.fingerId = it->first;
        touch.position = f.position;
        touch.deltaPosition = f.position - f.reported;
        f.reported = f.position;
        bool remove = false;
        if (f.began) {
            // A finger that lifted in the same frame it landed still shows its Began first.
            touch.phase = TouchPhase::Began;
            // Movement before the first report has no earlier touch to be relative to, so it goes
            // into the starting position instead.
            touch.deltaPosition = glm::vec2(0.0f);
            f.began = false;
        } else if (f.ended) {
            touch.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            remove = true;
        } else {
            touch.phase = touch.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        out.push_back(touch);
        // Erasing invalidates the iterator, so the loop continues from the one erase returns.
        it = remove ? fingers.erase(it) : std::next(it);
    }
}

void InputState::Commit(float dt) {
    _wheel = std::exchange(_pendingWheel, glm::vec2(0.0f));
    _padRemoved = std::exchange(_pendingPadRemoved, false);
    _down = _pendingDown;
    _up = _pendingUp;
    _held = _liveHeld;
    _pendingDown.reset();
    _pendingUp.reset();
    for (int b = 0; b < kGamepadButtonCount; ++b) {
        _padDown[b] = std::exchange(_pendingPadDown[b], false);
        _padUp[b] = std::exchange(_pendingPadUp[b], false);
        _pad[b] = _livePad[b];
    }
    for (size_t b = 0; b < _mouse.size(); ++b) {
        _mouseDown[b] = std::exchange(_pendingMouseDown[b], false);
        _mouseUp[b] = std::exchange(_pendingMouseUp[b], false);
        _mouse[b] = _liveMouse[b];
    }
    CommitFingers(_fingers, _touches);
    std::vector<Touch> mouse;
    CommitFingers(_mouseFinger, mouse);
    _pointers = _touches;
    _pointers.insert(_pointers.end(), mouse.begin(), mouse.end());

    _standIn.Advance(TiltTarget(), dt);
    if (_accelerationOverride)
        _acceleration = *_accelerationOverride;
    else if (_sensorSeen)
        _acceleration = _sensor;
    else
        _acceleration = _standIn.acceleration();
}

void InputState::Clear() {
    // The multi-touch switch is a setting and not input, so it survives the wipe.
    const bool multiTouch = _multiTouch;
    *this = InputState();
    _multiTouch = multiTouch;
    _acceleration = _standIn.acceleration();
}

bool InputState::GetJoystickButton(int button) const {
    return button >= 0 && button < kGamepadButtonCount && _pad[button];
}
bool InputState::GetJoystickButtonDown(int button) const {
    return button >= 0 && button < kGamepadButtonCount && _padDown[button];
}
bool InputState::GetJoystickButtonUp(int button) const {
    return button >= 0 && button < kGamepadButtonCount && _padUp[button];
}
bool InputState::anyJoystickButtonDown() const {
    for (bool down : _padDown)
        if (down) return true;
    return false;
}
bool InputState::GetMouseButton(int button) const {
    return button >= 0 && button < int(_mouse.size()) && _mouse[button];
}
bool InputState::GetMouseButtonDown(int button) const {
    return button >= 0 && button < int(_mouse.size()) && _mouseDown[button];
}
bool InputState::GetMouseButtonUp(int button) const {
    return button >= 0 && button < int(_mouse.size()) && _mouseUp[button];
}

std::optional<float> InputState::GetAxisRaw(const std::string& name) const {
    // Which keys, buttons and sticks make an axis is the game's action table.
    std::optional<float> value = ActionMap::Get().Axis(*this, name);
    if (!value) return std::nullopt;
    if (auto it = _axisOverrides.find(name); it != _axisOverrides.end()) *value = Stronger(*value, it->second);
    return value;
}

float InputState::TiltTarget() const {
    return ActionMap::Get().Axis(*this, kTiltAxis).value_or(0.0f);
}

}  // namespace engine
