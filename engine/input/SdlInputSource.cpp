#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

// Fingers arrive as fractions of the window; the UI's pointer seam wants window pixels.
glm::vec2 WindowSize(Uint32 windowId) {
    // Window id 0, an unknown id or an empty size falls back to 1280 x 720, so a finger at (0.5,
    // 0.5) lands at (640, 360) and not at the origin.
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return {1280.0f, 720.0f};
    return {float(w), float(h)};
}

// SDL numbers the middle button before the right one; here right is 1 and middle is 2. Other
// buttons give -1, which InputState::MouseButton rejects after updating the position.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Count stands for an axis the game does not read, and SetGamepadAxis ignores it.
GamepadAxis PadAxis(Uint8 sdlAxis) {
    switch (sdlAxis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::TriggerLeft;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::TriggerRight;
        default:
            return GamepadAxis::Count;
    }
}

}  // namespace

SdlInputSource::~SdlInputSource() {
    CloseDevices();
}

void SdlInputSource::OpenDevices(const std::string& mappingsFile) {
    if (_subsystems) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
        Log::Error(std::string("Input: game controllers and sensors unavailable: ") + SDL_GetError());
        return;
    }
    _subsystems = true;
    AddMappings(mappingsFile);
    OpenFirstController();
    OpenAccelerometer();
}

void SdlInputSource::AddMappings(const std::string& file) {
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return;
    const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
    if (added < 0)
        Log::Error("Input: the pad layouts in " + file + " are unreadable: " + SDL_GetError());
    else
        Log::Info("Input: " + std::to_string(added) + " pad layouts from " + file);
}

void SdlInputSource::OpenFirstController() {
    for (int i = 0; i < SDL_NumJoysticks() && !_controller; ++i)
        if (SDL_IsGameController(i)) OpenController(i);
}

void SdlInputSource::Rumble(float strength, float seconds) {
    auto* pad = static_cast<SDL_GameController*>(_controller);
    if (!pad || seconds <= 0.0f) return;
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
    // Pads without motors say so; that is no fault.
    SDL_GameControllerRumble(pad, level, level, static_cast<Uint32>(seconds * 1000.0f));
}

// Handles are closed before their subsystems quit. Cleared handles and flags make a second call,
// such as the destructor's, do nothing.
void SdlInputSource::CloseDevices() {
    if (_controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(_controller));
    if (_sensor) SDL_SensorClose(static_cast<SDL_Sensor*>(_sensor));
    _controller = _sensor = nullptr;
    _controllerId = _sensorId = -1;
    if (_subsystems) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
    _subsystems = false;
}

void SdlInputSource::OpenController(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    _controller = pad;
    // Devices are opened by index, but later events name them by instance id, so that id is kept
    // for matching.
    _controllerId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    _state.SetGamepadConnected(true);
    Log::Info(std::string("Input: game controller \"") + SDL_GameControllerName(pad) + "\"");
}

void SdlInputSource::OpenAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        if (SDL_Sensor* sensor = SDL_SensorOpen(i)) {
            _sensor = sensor;
            _sensorId = SDL_SensorGetInstanceID(sensor);
            Log::Info(std::string("Input: accelerometer \"") + SDL_SensorGetName(sensor) + "\"");
            return;
        }
    }
}

void SdlInputSource::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            SDL_Scancode code = event.key.keysym.scancode;
            if (code == SDL_SCANCODE_AC_BACK) code = SDL_SCANCODE_ESCAPE;  // a phone's back key
            if (code > 0 && code < kKeyCodeCount) _state.SetKey(KeyCode(code), down);
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive on their own
            _state.MouseMove(glm::vec2(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            _state.MouseButton(MouseButtonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                               glm::vec2(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            _state.MouseWheel(glm::vec2(event.wheel.x, event.wheel.y) *
                              (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const glm::vec2 position = glm::vec2(event.tfinger.x, event.tfinger.y) * WindowSize(event.tfinger.windowID);
            const int id = int(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN)
                _state.FingerDown(id, position);
            else if (event.type == SDL_FINGERMOTION)
                _state.FingerMove(id, position);
            else
                _state.FingerUp(id, position);
            break;
        }
        case SDL_SENSORUPDATE:
            if (event.sensor.which != _sensorId) break;
            // Android reports the reaction to gravity in m/s^2; the game wants gravity in g.
            _state.SetSensorAcceleration(-glm::vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                                         SDL_STANDARD_GRAVITY);
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (!std::exchange(_paused, true)) Runtime::Get().SendAppPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (std::exchange(_paused, false)) Runtime::Get().SendAppPause(false);
            break;
        default:
            HandleController(event);
    }
}

void SdlInputSource::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (!std::exchange(_paused, true)) Runtime::Get().SendAppPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (std::exchange(_paused, false)) Runtime::Get().SendAppPause(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Runtime::Get().SendAppFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Pointers are cancelled before the focus message goes out, so its handlers run with
            // no finger still pressed.
            _state.CancelPointers();
            Runtime::Get().SendAppFocus(false);
            break;
        default:
            break;
    }
}

void SdlInputSource::HandleController(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (!_controller && _subsystems) OpenController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (event.cdevice.which != _controllerId) break;
            SDL_GameControllerClose(static_cast<SDL_GameController*>(_controller));
            _controller = nullptr;
            _controllerId = -1;
            _state.SetGamepadConnected(false);
            Log::Info("Input: game controller removed");
            // Another pad still plugged in takes over at once.
            OpenFirstController();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            if (event.cbutton.which != _controllerId) break;
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            _state.SetGamepadButton(event.cbutton.button, down);
            // The pad's back button is the device's back key too.
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) _state.SetKey(KeyCode::Escape, down);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.which != _controllerId) break;
            // Triggers run 0..32767, sticks -32768..32767.
            _state.SetGamepadAxis(
                PadAxis(event.caxis.axis),
                float(event.caxis.value) / (event.caxis.axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 32767.0f : 32768.0f));
            break;
        default:
            break;
    }
}

}  // namespace engine
