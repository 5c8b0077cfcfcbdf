#include "sim/ScenarioRunner.h"

#include "engine/platform/EventPump.h"

#include "sim/ScenarioProgress.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputBinding.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "game/level/GameManager.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelSnapshot.h"
#include "game/level/TimerController.h"
#include "game/persistence/GameData.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/RidingBot.h"

namespace sim {

namespace {

using nlohmann::json;

// In seconds, counted as frames: 600 s is 36000 frames at 60 a second.
constexpr float kDefaultUntilTimeout = 600.0f;

// Tries the key codes in turn, leaving out code 0, and returns the first whose name is exactly the
// same, capitals included.
std::optional<engine::KeyCode> KeyByName(const std::string& name) {
    for (int code = 1; code < engine::kKeyCodeCount; ++code) {
        auto key = static_cast<engine::KeyCode>(code);
        if (engine::KeyName(key) == name) return key;
    }
    return std::nullopt;
}

// The pointer now pressing each widget, by widget name. It outlives a single runner, so the
// constructor empties it.
std::map<std::string, int64_t>& HeldPointers() {
    static std::map<std::string, int64_t> held;
    return held;
}

// Ids count up from 100 and are not used twice in a process, so a new press can't be mistaken for
// an earlier one.
int64_t NextPointerId() {
    static int64_t next = 100;
    return next++;
}

// Compares a fact with what the script expects. An object with "near", "min" or "max" is a range:
// every bound given must hold, and the ends count as inside. {"min":2,"max":5} accepts 5 but not
// 5.1, and "near" allows 0.01 either way unless "within" says otherwise. A fact that isn't a
// number fails any range.
bool Matches(const json& actual, const json& expected) {
    if (expected.is_object() && (expected.contains("near") || expected.contains("min") || expected.contains("max"))) {
        if (!actual.is_number()) return false;
        double v = actual.get<double>();
        if (expected.contains("near") && std::abs(v - expected["near"].get<double>()) > expected.value("within", 0.01))
            return false;
        if (expected.contains("min") && v < expected["min"].get<double>()) return false;
        if (expected.contains("max") && v > expected["max"].get<double>()) return false;
        return true;
    }
    // Plain numbers get a tiny tolerance, so rounding in a computed value doesn't fail the check.
    // Other types must be equal.
    if (actual.is_number() && expected.is_number()) return std::abs(actual.get<double>() - expected.get<double>()) < 1e-6;
    return actual == expected;
}

}  // namespace

ScenarioRunner::ScenarioRunner(ScenarioScript script, bool windowed, std::string dataDir)
    : _script(std::move(script)), _windowed(windowed), _dataDir(std::move(dataDir)) {
    HeldPointers().clear();
}

// Returns false so that a step can end with `return Fail(...)`. Clearing the wait drops whatever
// the step was waiting for.
bool ScenarioRunner::Fail(const std::string& message) {
    int line = _running ? _running->line : 0;
    _error = "step on line " + std::to_string(line) + ": " + message;
    _wait = Wait::None;
    return false;
}

ScenarioRunner::State ScenarioRunner::GameQuit() {
    if (_error.empty()) Fail("the game quit before the script's end");
    return State::Failed;
}

ScenarioRunner::State ScenarioRunner::Advance() {
    if (!_error.empty()) return State::Failed;
    if (engine::EventPump::quitRequested()) return GameQuit();
    EnsureBot();
    if (_wait != Wait::None) {
        if (!Continue()) return _error.empty() ? State::NeedFrame : State::Failed;
        _wait = Wait::None;
    }
    while (_next < _script.steps.size()) {
        _running = &_script.steps[_next++];
        if (!Begin(*_running)) return State::Failed;
        EnsureBot();
        if (_wait != Wait::None) return State::NeedFrame;
    }
    return State::Done;
}

// Called while a frame is being drawn, between two calls of `Advance`. Clearing the path is what
// ends the wait; a failure is stored and comes out at the next `Advance`.
void ScenarioRunner::ScreenshotTaken(bool ok, const std::string& message) {
    _pendingScreenshot.clear();
    if (!ok) {
        _screenshotFailed = true;
        Fail(message);
    }
}

bool ScenarioRunner::Begin(const ScenarioStep& step) {
    const json& a = step.argument;
    const std::string& verb = step.verb;
    if (verb == "load") {
        std::string name = a.get<std::string>();
        if (engine::SceneManager::BuildIndexOf(name) < 0) return Fail("no scene \"" + name + "\" in the build");
        engine::SceneManager::LoadScene(name);
        SettleBetweenFrames();
        return true;
    }
    if (verb == "set") {
        if (a.contains("level")) game::GameData::CurrentLevel = a["level"].get<int>();
        if (a.contains("vehicle")) game::GameData::CurrentVehicle = a["vehicle"].get<int>();
        return true;
    }
    if (verb == "press" || verb == "hold" || verb == "release") {
        std::string target = a.get<std::string>();
        if (target.rfind("key:", 0) == 0 || target.rfind("pad:", 0) == 0) {
            if (verb == "release") return Key(step, target, false);
            if (!Key(step, target, true)) return false;
            if (verb == "press") {
                _releaseWidget = target;
                _wait = Wait::Release;
            }
            return true;
        }
        return Pointer(step, verb != "release", verb == "release");
    }
    if (verb == "tilt") {
        if (a.is_null()) engine::Input::InjectAcceleration(std::nullopt);
        else {
            float x = a.get<float>();
            engine::Input::InjectAcceleration(glm::vec3(x, -std::sqrt(std::max(0.0f, 1.0f - x * x)), 0.0f));
        }
        return true;
    }
    if (verb == "advance") {
        _until = engine::Time::time() + a.get<double>();
        // While paused game time stands still: then the same span of frames passes instead.
        _framesLeft = std::lround(a.get<double>() * 60.0);
        _wait = _framesLeft > 0 ? Wait::GameSeconds : Wait::None;
        return true;
    }
    if (verb == "frames") {
        _framesLeft = a.get<long>();
        _wait = _framesLeft > 0 ? Wait::Frames : Wait::None;
        return true;
    }
    if (verb == "until") {
        _condition = a.get<std::string>();
        _framesLeft = std::lround(step.options.value("timeout", kDefaultUntilTimeout) * 60.0);
        // Checked from the next frame on, so a scene just loaded has started first.
        _wait = Wait::Until;
        return true;
    }
    if (verb == "bot") {
        _bot = a.get<bool>();
        if (!_bot)
            for (auto* bot : engine::Runtime::Get().FindAll<game::RidingBot>(true)) engine::Destroy(bot->gameObject());
        return true;
    }
    if (verb == "screenshot") {
        if (!_windowed) return Fail("screenshots need --window (there is no picture headless)");
        _pendingScreenshot = a.get<std::string>();
        _wait = Wait::Screenshot;
        return true;
    }
    if (verb == "snapshot") {
        json out = a == "facts" ? game::LevelSnapshot::Facts() : game::LevelSnapshot::Full();
        std::printf("%s\n", out.dump().c_str());
        std::fflush(stdout);
        return true;
    }
    if (verb == "expect") return Expect(a);
    // Saved progress, the process and the calendar.
    std::string error;
    if (verb == "prefs") return SeedPrefs(a, error) || Fail(error);
    if (verb == "clock") return MoveClock(a, error) || Fail(error);
    if (verb == "relaunch") {
        if (_windowed) return Fail("relaunch runs headless only (the window belongs to the process)");
        HeldPointers().clear();
        StartGameState(_dataDir);
        // The reset took the input system off the runtime and forgot the screen size.
        engine::Input::Install(false);
        engine::UIScreen::SetDrawableSize({1280.0f, 720.0f});
        return true;
    }
    if (verb == "drag") return BeginDrag(step);
    // A game controller plugged in or pulled out.
    if (verb == "pad") {
        engine::Input::InjectGamepadConnected(a == "plug");
        return true;
    }
    return Fail("unknown step \"" + verb + "\"");
}

bool ScenarioRunner::Continue() {
    switch (_wait) {
        case Wait::GameSeconds:
            --_framesLeft;
            if (engine::Time::time() + 1e-4 >= _until) return true;
            return engine::Time::timeScale() == 0.0f && _framesLeft <= 0;
        case Wait::Frames:
            return --_framesLeft <= 0;
        case Wait::Until:
            if (ConditionHolds(_condition)) return true;
            if (--_framesLeft <= 0) return Fail("\"" + _condition + "\" did not happen before the timeout");
            return false;
        case Wait::Release: {
            if (_releaseWidget.rfind("key:", 0) == 0 || _releaseWidget.rfind("pad:", 0) == 0) {
                Key(*_running, _releaseWidget, false);
                return true;
            }
            auto held = HeldPointers().find(_releaseWidget);
            if (held != HeldPointers().end()) {
                engine::SceneObject* widget = FindWidget(_releaseWidget);
                glm::vec2 at{0.0f};
                if (widget)
                    if (auto* rect = widget->GetComponent<engine::RectTransform>())
                        if (auto* canvas = widget->GetComponentInParent<engine::Canvas>())
                            at = canvas->CanvasToScreen(rect->WorldRect().center());
                engine::Input::InjectTouchUp(int(held->second), at);
                HeldPointers().erase(held);
                SettleBetweenFrames();
            }
            return true;
        }
        case Wait::Screenshot:
            return _pendingScreenshot.empty() && !_screenshotFailed;
        case Wait::Drag:
            return ContinueDrag();
        case Wait::None:
            return true;
    }
    return true;
}

// Hidden widgets are passed over, so a script can't press what the player couldn't see. If several
// share a name, the first one found is used.
engine::SceneObject* ScenarioRunner::FindWidget(const std::string& name) const {
    for (auto* button : engine::Runtime::Get().FindAll<engine::Selectable>())
        if (button->gameObject().name() == name && button->gameObject().activeInHierarchy()) return &button->gameObject();
    return nullptr;
}

bool ScenarioRunner::Pointer(const ScenarioStep& step, bool down, bool up) {
    std::string name = step.argument.get<std::string>();
    if (up) {
        auto held = HeldPointers().find(name);
        if (held == HeldPointers().end()) return Fail("\"" + name + "\" is not held");
        _releaseWidget = name;
        _wait = Wait::Release;
        return true;
    }
    engine::SceneObject* widget = FindWidget(name);
    if (!widget) return Fail("no shown widget named \"" + name + "\"");
    auto* rect = widget->GetComponent<engine::RectTransform>();
    auto* canvas = widget->GetComponentInParent<engine::Canvas>();
    if (!rect || !canvas) return Fail("\"" + name + "\" is not on a canvas");
    int64_t id = NextPointerId();
    // Through the input service, as a real finger comes: the game also learns a touch was used.
    engine::Input::InjectTouchDown(int(id), canvas->CanvasToScreen(rect->WorldRect().center()));
    HeldPointers()[name] = id;
    SettleBetweenFrames();
    if (step.verb == "press") {
        _releaseWidget = name;
        _wait = Wait::Release;
    }
    (void)down;
    return true;
}

void ScenarioRunner::SettleBetweenFrames() {
    engine::PointerInput::DispatchQueued();
    engine::Runtime::Get().FlushDeferred();
}

bool ScenarioRunner::Key(const ScenarioStep& step, const std::string& target, bool down) {
    // Pad buttons by number ("pad:3" is Y), in the pad's usual numbering.
    if (target.rfind("pad:", 0) == 0) {
        auto binding = engine::InputBinding::Parse(target);
        if (!binding) return Fail("no pad button \"" + target.substr(4) + "\"");
        engine::Input::InjectJoystickButton(binding->code, down);
        return true;
    }
    const std::string name = target.substr(4);
    auto key = KeyByName(name);
    if (!key) return Fail("no key named \"" + name + "\"");
    engine::Input::InjectKey(*key, down);
    (void)step;
    return true;
}

bool ScenarioRunner::ConditionHolds(const std::string& condition) const {
    json facts = game::LevelSnapshot::Facts();
    auto shown = [&](const char* popup) {
        const json* v = game::LevelSnapshot::Find(facts, std::string("popups.") + popup);
        return v && v->is_boolean() && v->get<bool>();
    };
    if (condition == "victory") return shown("victory");
    if (condition == "finish") {
        game::GameManager* manager = game::GameManager::Agent.Get();
        return manager && manager->IsVicotory();
    }
    if (condition == "failed") return shown("failed");
    if (condition == "popup") return shown("victory") || shown("failed") || shown("gameComplete");
    if (condition == "crash") return game::Motorcycle_Controller::crash;
    if (condition == "checkpoint") {
        const json* set = game::LevelSnapshot::Find(facts, "checkpointSet");
        return set && set->is_boolean() && set->get<bool>();
    }
    if (condition == "timeout") {
        game::TimerController* timer = game::TimerController::Agent.Get();
        return timer && !timer->canRunTimer && timer->MTimer() <= 0.0f;
    }
    return false;
}

bool ScenarioRunner::Expect(const json& expected) {
    json facts = game::LevelSnapshot::Facts();
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (it.key().rfind("node:", 0) == 0) {
            std::string error;
            auto value = NodeFact(it.key(), error);
            if (!value) return Fail("expected " + it.key() + " = " + it.value().dump() + ", but " + error);
            if (!Matches(*value, it.value()))
                return Fail("expected " + it.key() + " = " + it.value().dump() + ", got " + value->dump());
            continue;
        }
        const json* actual = game::LevelSnapshot::Find(facts, it.key());
        if (!actual) return Fail("expected " + it.key() + " = " + it.value().dump() + ", but there is no such fact");
        if (!Matches(*actual, it.value()))
            return Fail("expected " + it.key() + " = " + it.value().dump() + ", got " + actual->dump());
    }
    return true;
}

// A finger goes down on the slider at its current value, slides to the target over a few frames
// and lifts, as a player's drag would.
constexpr int kDragFrames = 6;

bool ScenarioRunner::BeginDrag(const ScenarioStep& step) {
    _dragSlider = step.argument.get<std::string>();
    _dragTo = step.options["to"].get<float>();
    std::string error;
    auto at = SliderPoint(_dragSlider, 0.0f, &_dragFrom, error);
    if (!at) return Fail(error);
    at = SliderPoint(_dragSlider, _dragFrom, nullptr, error);
    _dragPointer = NextPointerId();
    engine::PointerInput::Down(_dragPointer, *at);
    _dragFrame = 0;
    _wait = Wait::Drag;
    return true;
}

bool ScenarioRunner::ContinueDrag() {
    ++_dragFrame;
    float t = _dragFrom + (_dragTo - _dragFrom) * std::min(1.0f, static_cast<float>(_dragFrame) / kDragFrames);
    std::string error;
    auto at = SliderPoint(_dragSlider, t, nullptr, error);
    if (!at) {
        engine::PointerInput::Cancel(_dragPointer);
        return Fail("the slider went away during the drag: " + error);
    }
    if (_dragFrame < kDragFrames) {
        engine::PointerInput::Move(_dragPointer, *at);
        return false;
    }
    engine::PointerInput::Move(_dragPointer, *at);
    engine::PointerInput::Up(_dragPointer, *at);
    return true;
}

// Cheap to call often: it acts only when a bot is wanted, a level is up and no bot exists. Since
// the flag stays set, a level loaded later gets its bot too.
void ScenarioRunner::EnsureBot() {
    if (!_bot || !game::LevelManager::Agent) return;
    if (engine::FindFirstObjectOfType<game::RidingBot>(true)) return;
    auto& bot = engine::SceneObject::Create("RidingBot").AddComponent<game::RidingBot>();
    // Each level's ground is read from its file once and kept for the life of the process. A level
    // that can't be loaded is remembered with an empty course.
    static std::map<int, std::vector<std::vector<glm::vec2>>> courses;
    int level = game::GameData::CurrentLevel;
    if (!courses.count(level)) {
        std::vector<std::vector<glm::vec2>> strips;
        if (auto definition = game::LevelFile::LoadLevel(level))
            for (auto& strip : definition->ground) strips.push_back(strip.points);
        courses[level] = strips;
    }
    bot.SetCourse(courses[level]);
}

}  // namespace sim
