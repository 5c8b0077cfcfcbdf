#pragma once
// The windowed main loop of the game and of `skarvelo-sim --window` modes: opens the window,
// runs the renderer as a runtime system, and per frame steps the runtime (whose input phase
// drains the window's events), swaps and waits for the next frame.
#include <functional>
#include <string>

namespace engine {

class Renderer;
class Window;

struct AppOptions {
    std::string title = "Skarvelo";
    int width = 1280, height = 720;
    bool vsync = true;              // false turns off vsync and the frame limiter (benchmarks)
    int frames = 0;                 // stop after this many frames; 0 runs until quit
                                    // (counted runs may draw offscreen when there is no display)
    float fixedDelta = 0.0f;        // seconds per frame for reproducible runs; 0 measures real time
    std::string screenshotPath;     // PNG of the last frame (needs `frames`)
    bool sound = true;              // open the sound card (false: the silent backend, as in tests)
    // Where compiled shader programs are kept between runs; empty: "programs" in the cache folder.
    std::string programCacheFolder;
    // Called once the window and renderer exist, before the first frame: build the first scene.
    std::function<void()> onStarted;
    // Called when the window first shows a picture: a plain black one, put up as soon as the
    // window exists so the player sees the game start while the first scene is being built.
    std::function<void()> onFirstPicture;
    // Called after each frame is on screen with its wall-clock length in seconds.
    std::function<void(double)> onFrameDone;
};

class AppLoop {
public:
    // Exit codes: 0 done, 2 no display, 3 the renderer or the screenshot failed.
    static int Run(const AppOptions& options);
    // The message printed when there is no display.
    static std::string NoDisplayHelp(const std::string& reason);

    // Valid while Run is running (tools that need the window or the renderer).
    static Window* window();
    static Renderer* renderer();
};

}  // namespace engine
