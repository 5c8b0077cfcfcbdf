#pragma once
// Plays a scenario against the running game one frame at a time: steps that need no time run at
// once, steps that take time (advance, frames, until, a tap) consume frames. The caller steps
// the runtime between calls (headless) or lets the window loop do it.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/ScenarioScript.h"

namespace engine {
class SceneObject;
}

namespace sim {

class ScenarioRunner {
public:
    enum class State { NeedFrame, Done, Failed };

    // `dataDir`: the folder the saves go to (relaunch reopens it); empty keeps them in memory.
    ScenarioRunner(ScenarioScript script, bool windowed, std::string dataDir = {});

    // Runs what it can before the next frame; NeedFrame asks the caller to run one frame.
    State Advance();
    const std::string& error() const { return _error; }
    // Set when a screenshot step is waiting for the next frame's picture.
    const std::string& pendingScreenshot() const { return _pendingScreenshot; }
    void ScreenshotTaken(bool ok, const std::string& message);
    // The game asked to quit (its exit dialog, the window closed) before the script's end: the
    // steps left cannot run, so the run fails, naming the step it stopped in.
    State GameQuit();

private:
    // Starts `step`; returns false when the step failed (error set).
    bool Begin(const ScenarioStep& step);
    // One frame of the running timed step has passed; true when it is complete.
    bool Continue();
    bool Fail(const std::string& message);
    bool Pointer(const ScenarioStep& step, bool down, bool up);
    bool Key(const ScenarioStep& step, const std::string& target, bool down);   // "key:NAME" or "pad:N"
    // Steps run between frames and act at once, as they always have: the pointer events they
    // submitted reach the UI, and the destroys and loads those ask for are carried out.
    static void SettleBetweenFrames();
    bool Expect(const nlohmann::json& expected);
    bool BeginDrag(const ScenarioStep& step);
    bool ContinueDrag();
    bool ConditionHolds(const std::string& condition) const;
    void EnsureBot();
    engine::SceneObject* FindWidget(const std::string& name) const;

    ScenarioScript _script;
    bool _windowed;
    size_t _next = 0;
    const ScenarioStep* _running = nullptr;
    std::string _error;
    // Timed steps.
    enum class Wait { None, GameSeconds, Frames, Until, Release, Screenshot, Drag } _wait = Wait::None;
    double _until = 0.0;
    long _framesLeft = 0;
    std::string _condition;
    std::string _releaseWidget;
    std::string _pendingScreenshot;
    bool _screenshotFailed = false;
    bool _bot = false;
    std::string _dataDir;
    // A drag in progress: the slider, the fractions it goes from and to, the frames it has done.
    std::string _dragSlider;
    float _dragFrom = 0.0f, _dragTo = 0.0f;
    int _dragFrame = 0;
    int64_t _dragPointer = 0;
};

}  // namespace sim
