#include "engine/input/Input.h"

#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/ActionMap.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerInput.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/EventPump.h"

namespace engine {
namespace {

// At the start of every frame: drains the window's events (when there is a window) and commits
// the input edges, before anything reads them. Later in the frame, after the updates: hands the
// frame's pointer events to the UI.
class InputSystem final : public RuntimeSystem {
public:
    explicit InputSystem(InputState& state) : _state(state) {}
    void RunPhase(FramePhase phase) override {
        if (phase == FramePhase::Input) {
            if (EventPump::windowOpen()) EventPump::Poll();
            _state.Commit(Time::unscaledDeltaTime());
        } else if (phase == FramePhase::UIDispatch) {
            PointerInput::DispatchQueued();
        }
    }

private:
    InputState& _state;
};

// Owns what Install registers elsewhere. The runtime and the event pump are handed raw pointers to
// these objects, so both registrations must go before this is destroyed.
struct Installation {
    std::unique_ptr<InputSystem> system;
    std::unique_ptr<SdlInputSource> source;
    int listener = 0;
};

InputState& Raw() {
    static InputState state;
    return state;
}

// Null means not installed; Install fills it and Uninstall empties it.
std::unique_ptr<Installation>& Installed() {
    static std::unique_ptr<Installation> installed;
    return installed;
}

// Every use goes through here: a headless run that never called Install still gets its edges
// committed each frame.
InputState& State();

Input::RumbleRequest& LastRumble() {
    static Input::RumbleRequest request;
    return request;
}

// Axis names already logged as unknown, kept so that a bad name polled each frame gives one log
// line.
std::set<std::string>& ReportedAxes() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

namespace {
InputState& State() {
    // Installs without devices. A later Install(true) still opens them, because that step sits
    // outside the first-time block.
    if (!Installed()) Input::Install(false);
    return Raw();
}
}  // namespace

namespace {
std::string& MappingsFile() {
    static std::string path;
    return path;
}
}  // namespace

void Input::SetControllerMappingsFile(std::string path) { MappingsFile() = std::move(path); }

void Input::Install(bool openDevices) {
    auto& installed = Installed();
    if (!installed) {
        installed = std::make_unique<Installation>();
        installed->system = std::make_unique<InputSystem>(Raw());
        installed->source = std::make_unique<SdlInputSource>(Raw());
        SdlInputSource* source = installed->source.get();
        installed->listener = EventPump::AddListener([source](const SDL_Event& e) { source->Handle(e); });
    }
    // Re-adding keeps the system registered across Runtime::Reset().
    Runtime::Get().RemoveSystem(installed->system.get());
    Runtime::Get().AddSystem(installed->system.get(), {FramePhase::Input, FramePhase::UIDispatch});
    if (openDevices) installed->source->OpenDevices(MappingsFile());
}

void Input::Uninstall() {
    auto& installed = Installed();
    if (!installed) return;
    // Unhook first, destroy after: the other way round, a frame or an event could reach a deleted
    // object. The InputState itself is a separate static and keeps its contents.
    Runtime::Get().RemoveSystem(installed->system.get());
    EventPump::RemoveListener(installed->listener);
    installed.reset();
}

bool Input::installed() {
    return Installed() != nullptr;
}

void Input::Reset() {
    Raw().Clear();
    PointerInput::DropQueued();
    LastRumble() = {};
    ReportedAxes().clear();
}

InputState& Input::state() {
    return State();
}

bool Input::GetKey(KeyCode key) {
    return State().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return State().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return State().GetKeyUp(key);
}
bool Input::anyKeyDown() {
    return State().anyKeyDown();
}

float Input::GetAxisRaw(const std::string& name) {
    // An empty optional means an unknown name, which keeps it apart from a real axis resting at 0.
    if (auto value = State().GetAxisRaw(name)) return *value;
    // insert().second is true just for a name not yet in the set.
    if (ReportedAxes().insert(name).second) Log::Error("Input: there is no axis named \"" + name + "\"");
    return 0.0f;
}

bool Input::GetJoystickButton(int button) {
    return State().GetJoystickButton(button);
}
bool Input::GetJoystickButtonDown(int button) {
    return State().GetJoystickButtonDown(button);
}
bool Input::anyJoystickButtonDown() {
    return State().anyJoystickButtonDown();
}
bool Input::gamepadConnected() {
    return State().gamepadConnected();
}
bool Input::gamepadRemovedThisFrame() {
    return State().gamepadRemovedThisFrame();
}

void Input::Rumble(float strength, float seconds) {
    RumbleRequest& last = LastRumble();
    last.strength = strength;
    last.seconds = seconds;
    ++last.count;
    if (auto& installed = Installed()) installed->source->Rumble(strength, seconds);
}

Input::RumbleRequest Input::lastRumble() {
    return LastRumble();
}

bool Input::GetAction(const std::string& action) {
    return ActionMap::Get().Held(State(), action);
}
bool Input::GetActionDown(const std::string& action) {
    return ActionMap::Get().Down(State(), action);
}
bool Input::GetActionOnPad(const std::string& action) {
    return ActionMap::Get().HeldOnPad(State(), action);
}
float Input::GetGamepadAxis(GamepadAxis axis) {
    return State().GetGamepadAxis(axis);
}
glm::vec2 Input::mouseScrollDelta() {
    return State().mouseScrollDelta();
}
InputKind Input::lastInputKind() {
    return State().lastInputKind();
}
glm::vec3 Input::acceleration() {
    return State().acceleration();
}

bool Input::multiTouchEnabled() {
    return State().multiTouchEnabled();
}
void Input::SetMultiTouchEnabled(bool enabled) {
    State().SetMultiTouchEnabled(enabled);
}
int Input::touchCount() {
    return int(State().touches().size());
}
Touch Input::GetTouch(int index) {
    const auto& touches = State().touches();
    // An index out of range yields a default Touch, so a stale index is harmless after the list
    // shrinks.
    if (index < 0 || index >= int(touches.size())) return Touch{};
    return touches[size_t(index)];
}
const std::vector<Touch>& Input::touches() {
    return State().touches();
}
const std::vector<Touch>& Input::pointers() {
    return State().pointers();
}
glm::vec2 Input::mousePosition() {
    return State().mousePosition();
}
bool Input::GetMouseButton(int button) {
    return State().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return State().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return State().GetMouseButtonUp(button);
}

void Input::InjectKey(KeyCode key, bool down) {
    State().SetKey(key, down);
}
void Input::InjectJoystickButton(int button, bool down) {
    State().SetGamepadButton(button, down);
}
void Input::InjectGamepadConnected(bool connected) {
    State().SetGamepadConnected(connected);
}
void Input::InjectGamepadAxis(GamepadAxis axis, float value) {
    State().SetGamepadAxis(axis, value);
}
void Input::InjectMouseMove(glm::vec2 windowPosition) {
    State().MouseMove(windowPosition);
}
void Input::InjectMouseWheel(glm::vec2 steps) {
    State().MouseWheel(steps);
}
void Input::InjectAxis(const std::string& name, std::optional<float> value) {
    State().OverrideAxis(name, value);
}
void Input::InjectAcceleration(std::optional<glm::vec3> g) {
    State().OverrideAcceleration(g);
}
void Input::InjectTouchDown(int fingerId, glm::vec2 position) {
    State().FingerDown(fingerId, position);
}
void Input::InjectTouchMove(int fingerId, glm::vec2 position) {
    State().FingerMove(fingerId, position);
}
void Input::InjectTouchUp(int fingerId, glm::vec2 position) {
    State().FingerUp(fingerId, position);
}
void Input::CommitFrame(float dt) {
    State().Commit(dt);
}

}  // namespace engine
