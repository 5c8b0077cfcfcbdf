// `skarvelo-sim scenario FILE.jsonl [--window]`: plays a JSON-lines script against the game,
// headless (fixed 1/60 s frames) or in a window, printing each snapshot as one JSON line.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "app/AppLoop.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/UIScreen.h"
#include "game/composition/ProcessState.h"
#include "sim/ScenarioProgress.h"
#include "sim/ScenarioRunner.h"
#include "sim/Subcommand.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Reads the picture after the renderer drew it, before the window shows it.
class ScreenshotSystem final : public engine::RuntimeSystem {
public:
    explicit ScreenshotSystem(sim::ScenarioRunner& runner) : _runner(runner) {}
    void RunPhase(engine::FramePhase) override {
        const std::string& path = _runner.pendingScreenshot();
        if (path.empty()) return;
        engine::Renderer* renderer = engine::AppLoop::renderer();
        engine::ImageData frame;
        bool ok = renderer && renderer->ReadFrame(frame) && engine::ImageFile::SavePng(path, frame);
        if (ok) engine::Log::Info("Screenshot saved to " + path);
        _runner.ScreenshotTaken(ok, "could not save the screenshot " + path);
    }

private:
    sim::ScenarioRunner& _runner;
};

// Turns the end state into the exit code: 1 for a failed scenario, with the reason on stderr, and
// 0 otherwise. A script that can't be loaded gives 2 instead, in `RunScenario`.
int Finish(const sim::ScenarioRunner& runner, sim::ScenarioRunner::State state) {
    if (state == sim::ScenarioRunner::State::Failed) {
        std::fprintf(stderr, "scenario failed: %s\n", runner.error().c_str());
        return 1;
    }
    return 0;
}

int RunHeadless(sim::ScenarioRunner& runner) {
    // There is no window to give a size, and widget positions on the screen depend on one. This is
    // also the default window size.
    engine::UIScreen::SetDrawableSize({1280.0f, 720.0f});
    // `Advance` comes before the first frame, so the script's opening steps run before the engine
    // has moved at all. The loop ends on Done or Failed.
    sim::ScenarioRunner::State state;
    while ((state = runner.Advance()) == sim::ScenarioRunner::State::NeedFrame) engine::Runtime::Get().StepFrame(kFrame);
    return Finish(runner, state);
}

int RunWindowed(sim::ScenarioRunner& runner, int width, int height, bool vsync) {
    ScreenshotSystem screenshots(runner);
    auto state = sim::ScenarioRunner::State::NeedFrame;
    engine::AppOptions options;
    options.title = "Skarvelo scenario";
    options.fixedDelta = kFrame;  // the same run as headless, frame for frame
    options.width = width;
    options.height = height;
    options.vsync = vsync;
    auto step = [&] {
        if (state != sim::ScenarioRunner::State::NeedFrame) return;
        state = runner.Advance();
        if (state != sim::ScenarioRunner::State::NeedFrame) engine::Device::Quit();
    };
    options.onStarted = [&] {
        // Added after the renderer, so it runs after it in the render phase.
        engine::Runtime::Get().AddSystem(&screenshots, {engine::FramePhase::Render});
        step();
    };
    options.onFrameDone = [&](double) { step(); };
    int code = engine::AppLoop::Run(options);
    engine::Runtime::Get().RemoveSystem(&screenshots);
    if (code != 0) return code;
    if (state == sim::ScenarioRunner::State::NeedFrame) state = runner.GameQuit();   // the window closed early
    return Finish(runner, state);
}

int RunScenario(const std::vector<std::string>& args) {
    std::string file;
    bool windowed = false;
    std::string dataDir;  // empty: progress lives in memory
    long killAfterCommit = 0;
    bool vsync = true;
    int width = 1280, height = 720;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--window") windowed = true;
        else if (a == "--kill-after-commit") {
            // For the action kill test: the process dies right after its Nth commit to the file.
            char* end = nullptr;
            killAfterCommit = i + 1 < args.size() ? std::strtol(args[++i].c_str(), &end, 10) : 0;
            if (killAfterCommit <= 0 || (end && *end)) return sim::BadArguments("scenario", "--kill-after-commit wants N >= 1");
        }
        else if (a == "--data-dir") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return sim::BadArguments("scenario", "--data-dir wants a folder");
            dataDir = std::filesystem::absolute(args[++i]).string();
        }
        else if (a == "--no-vsync") vsync = false;
        else if (a == "--size") {
            char tail = 0;
            if (i + 1 >= args.size() || std::sscanf(args[++i].c_str(), "%dx%d%c", &width, &height, &tail) != 2 ||
                width < 64 || height < 64 || width > 8192 || height > 8192)
                return sim::BadArguments("scenario", "--size wants WxH, for example 960x720");
        }
        else if (!a.empty() && a[0] == '-') return sim::BadArguments("scenario", "unknown option \"" + a + "\"");
        else if (file.empty()) file = a;
        else return sim::BadArguments("scenario", "one scenario file at a time");
    }
    if (file.empty()) return sim::BadArguments("scenario", "which scenario? give a FILE.jsonl");
    if (!windowed && (width != 1280 || height != 720)) return sim::BadArguments("scenario", "--size needs --window");
    if (!windowed && !vsync) return sim::BadArguments("scenario", "--no-vsync needs --window");
    std::string error;
    auto script = sim::ScenarioScript::Load(file, error);
    if (!script) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 2;
    }
    // A fresh game: progress in memory unless --data-dir names a folder, never the player's own saves.
    // Like the game, a run holds its data folder: two runs on one folder would mix their saves.
    std::unique_ptr<engine::DataFolderLock> folderLock;
    if (!dataDir.empty()) {
        folderLock = std::make_unique<engine::DataFolderLock>(dataDir);
        if (folderLock->state() == engine::DataFolderLock::State::Taken) {
            std::fprintf(stderr, "error: another run holds the data folder %s\n", dataDir.c_str());
            return 2;
        }
    }
    sim::StartGameState(dataDir);
    if (killAfterCommit > 0) {
        if (dataDir.empty()) return sim::BadArguments("scenario", "--kill-after-commit needs --data-dir");
        engine::PrefsStore::Shared().SetAfterCommit([left = killAfterCommit]() mutable {
            if (--left == 0) raise(SIGKILL);
        });
    }
    engine::Input::Install(windowed);
    sim::ScenarioRunner runner(std::move(*script), windowed, dataDir);
    int code = windowed ? RunWindowed(runner, width, height, vsync) : RunHeadless(runner);
    engine::Runtime::Reset();
    return code;
}

sim::Subcommand scenario{"scenario", "FILE.jsonl [--data-dir DIR] [--window [--size WxH] [--no-vsync]]",
                         "plays a JSON-lines scenario (see tests/scenarios/README.md), printing snapshots", RunScenario};

}  // namespace
