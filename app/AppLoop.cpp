#include "app/AppLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/store/CacheFolder.h"
#include "engine/store/DataFolder.h"
#include "engine/core/Runtime.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/GL.h"
#include "engine/platform/Window.h"
#include "engine/render/ImageFile.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIScreen.h"

namespace engine {
namespace {

constexpr float kLongestFrame = 0.1f;      // a stall (window drag, breakpoint) counts as this much

Window* g_window = nullptr;
Renderer* g_renderer = nullptr;

double Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The UI's idea of the screen follows the window at once: a click that arrives right after a
// resize or a fullscreen toggle, in the same batch of events, lands where the player sees it.
void FollowWindowSize(const Window& window) {
    const glm::ivec2 drawable = window.drawableSize(), size = window.size();
    UIScreen::SetDrawableSize(glm::vec2(drawable));
    UIScreen::SetWindowSize(glm::vec2(size));
}

bool SaveScreenshot(Renderer& renderer, const std::string& path) {
    ImageData frame;
    if (!renderer.ReadFrame(frame) || !ImageFile::SavePng(path, frame)) return false;
    Log::Info("Screenshot saved to " + path);
    return true;
}

// The splash starts on black: clearing and showing that costs no shader at all, so the window
// has a picture before the first scene, its video and its sounds are ready.
void ShowBlankPicture(Window& window) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Swap();
}

}  // namespace

Window* AppLoop::window() { return g_window; }
Renderer* AppLoop::renderer() { return g_renderer; }

std::string AppLoop::NoDisplayHelp(const std::string& reason) {
    return "Skarvelo needs a display to open its window: " + reason +
           ".\nRun it from a desktop session, or without one under a virtual X server, for example:\n"
           "  xvfb-run -a -s '-screen 0 1280x720x24' <command>\n";
}

int AppLoop::Run(const AppOptions& options) {
    std::string error;
    WindowSettings settings{options.title, options.width, options.height, options.vsync, options.frames > 0};
    std::unique_ptr<Window> window = Window::Open(settings, error);
    if (!window) {
        std::fputs(NoDisplayHelp(error).c_str(), stderr);
        Log::Error("AppLoop: " + error);
        return 2;
    }
    ShowBlankPicture(*window);
    if (options.onFirstPicture) options.onFirstPicture();
    Renderer renderer;
    RendererSettings rs{window->dialect(), window->softwareRasteriser(), 4};
    if (const char* e = std::getenv("SKV_SCALE")) rs.softwareSceneScale = std::atof(e);
    ProgramCache::UseFolder(options.programCacheFolder.empty() ? CacheFolder::Path() + "/programs"
                                                               : options.programCacheFolder);
    if (!renderer.Initialize(rs)) return 3;
    g_window = window.get();
    g_renderer = &renderer;
    FollowWindowSize(*window);
    Window* shown = window.get();
    Renderer* drawing = &renderer;
    const int sizeListener = EventPump::AddListener([shown, drawing](const SDL_Event& e) {
        if (e.type != SDL_WINDOWEVENT) return;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
            FollowWindowSize(*shown);
        // A still screen is not redrawn each frame, so whatever showed the window again (or may
        // have drawn over it) asks for a fresh picture.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            drawing->RequestRedraw();
    });
    Runtime::Get().AddSystem(&renderer, {FramePhase::Render});
    // With a window come the pads, the motion sensor and, when wanted, the sound card. A player
    // whose pad SDL does not know can add its layout in the data folder.
    Input::SetControllerMappingsFile(DataFolder::Path() + "/gamecontrollerdb.txt");
    Input::Install(true);
    if (options.sound) AudioSystem::Install(AudioSystem::Output::Automatic);
    EventPump::ClearQuitRequest();
    if (options.onStarted) options.onStarted();
    // The first scene stands before the first frame.
    Runtime::Get().FlushDeferred();

    FrameLimiter limiter(options.vsync ? window->refreshRate() : 0.0);
    int exitCode = 0;
    double last = Seconds();
    for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
        const double start = Seconds();
        glm::ivec2 size = window->drawableSize();
        renderer.SetDrawableSize(size.x, size.y);
        float dt = options.fixedDelta > 0.0f ? options.fixedDelta
                                             : std::clamp(float(start - last), 0.0f, kLongestFrame);
        if (frame == 0 && options.fixedDelta <= 0.0f) dt = 1.0f / 60.0f;
        last = start;
        // The frame drains the window's events itself, at its start.
        Runtime::Get().StepFrame(dt);
        if (EventPump::quitRequested()) break;
        const bool lastFrame = options.frames > 0 && frame == options.frames - 1;
        if (lastFrame && !options.screenshotPath.empty() && !SaveScreenshot(renderer, options.screenshotPath))
            exitCode = 3;
        if (renderer.presented()) window->Swap();
        limiter.Wait();
        if (options.onFrameDone) options.onFrameDone(Seconds() - start);
    }

    EventPump::RemoveListener(sizeListener);
    Runtime::Get().RemoveSystem(&renderer);
    renderer.Shutdown();
    g_window = nullptr;
    g_renderer = nullptr;
    return exitCode;
}

}  // namespace engine
