#include "engine/platform/RasteriserThreads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

int RasteriserThreads(const RasteriserLoad& load) {
    if (load.playerChose || !load.capped || load.cores <= 0 || load.largestPixels <= 0) return 0;
    const double hz = std::max(load.refreshHz, 60.0);  // a slower display is no reason for fewer threads
    const double perThread = double(kRasteriserPixelsPerThreadAt60Hz) * 60.0 / hz;
    const long long wanted = static_cast<long long>(std::ceil(double(load.largestPixels) / perThread));
    const int fewest = std::min(kFewestRasteriserThreads, load.cores);
    return static_cast<int>(std::clamp<long long>(wanted, fewest, load.cores));
}

int ChooseRasteriserThreads(bool capped, int windowWidth, int windowHeight) {
    RasteriserLoad load;
    load.cores = SDL_GetCPUCount();
    load.capped = capped;
    load.playerChose = std::getenv("LP_NUM_THREADS") != nullptr;
    load.largestPixels = static_cast<long long>(std::max(windowWidth, 0)) * std::max(windowHeight, 0);
    // F11 makes the window as large as its screen, and the driver's thread count is fixed for the
    // whole run: plan for the largest screen the window could go to.
    load.refreshHz = 0.0;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(i, &mode) != 0) continue;
        load.largestPixels = std::max(load.largestPixels, static_cast<long long>(mode.w) * mode.h);
        load.refreshHz = std::max(load.refreshHz, double(mode.refresh_rate));
    }
    const int threads = RasteriserThreads(load);
    if (threads > 0) {
        setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
        Log::Info("Window: a software rasteriser would draw with " + std::to_string(threads) + " threads");
    }
    return threads;
}

}  // namespace engine
