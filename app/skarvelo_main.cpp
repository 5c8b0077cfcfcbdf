// The game's executable: the player's progress, the devices, the window, and the first scene of
// the build. Developer options (for benchmarks and screenshots) are listed by --help.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/MemoryPolicy.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "app/AppLoop.h"
#include "game/composition/ProcessState.h"
#if SKARVELO_CHEATS
#include "game/cheats/CheatsInstall.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: skarvelo [--frames N] [--screenshot FILE.png] [--size WxH] [--no-vsync]\n"
    "  --frames N            quit after N frames (0: run until the window closes)\n"
    "  --screenshot FILE     save the last frame as a PNG (with --frames)\n"
    "  --size WxH            window size, default 1280x720\n"
    "  --no-vsync            no vsync and no frame limiter (for measuring)\n"
    "  --beside-another-copy run while another copy holds the progress; this run's progress\n"
    "                        is kept in memory and not saved\n";

// Both numbers must be read and lie between 320x240 and 16384x16384; "800x200" fails on its
// height. The numbers may be written even when the result is false, which does no harm as the
// caller then exits.
bool ParseSize(const std::string& text, int& w, int& h) {
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w >= 320 && h >= 240 && w <= 16384 && h <= 16384;
}

}  // namespace

int main(int argc, char** argv) {
    engine::UseCompactHeap();
    engine::AppOptions options;
    bool besideAnotherCopy = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--frames") {
            const char* v = next();
            char* end = nullptr;
            long n = v ? std::strtol(v, &end, 10) : -1;
            if (!v || *end || n < 0) { std::fputs(kUsage, stderr); return 2; }
            options.frames = static_cast<int>(n);
        } else if (arg == "--screenshot") {
            const char* v = next();
            if (!v) { std::fputs(kUsage, stderr); return 2; }
            options.screenshotPath = v;
        } else if (arg == "--size") {
            const char* v = next();
            if (!v || !ParseSize(v, options.width, options.height)) { std::fputs(kUsage, stderr); return 2; }
        } else if (arg == "--no-vsync") {
            options.vsync = false;
        } else if (arg == "--beside-another-copy") {
            besideAnotherCopy = true;
        } else {
            std::fprintf(stderr, "unknown option %s\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }

    // The window loop opens the pads and the sound card.
    if (game::StartGameProcess(besideAnotherCopy) == game::GameStart::AlreadyRunning) {
        engine::Device::ShowMessage("Skarvelo",
                                    "Skarvelo is already running. Switch to the open game, or close it and start again.");
        return 1;
    }
#if SKARVELO_CHEATS
    game::cheats::InstallCheats();  // a developer build: the cheat panel in the menu and the levels
#endif
    options.onStarted = [] { engine::SceneManager::LoadScene(0); };
    return engine::AppLoop::Run(options);
}
