// Cold start of the game to its first drawn frame and to the first frame of the main menu with the
// splash skipped (a key in the first frame), warm file cache, in a real window.
//
// Each iteration starts a fresh process: this program again, with --child, which runs the game's
// own start-up (the progress store, the window, the renderer, the build list from the splash) and
// reports when those frames are on screen, on the machine-wide monotonic clock the parent also
// reads. The parent counts from just before it starts the child. The child also reports its heap
// and peak resident set at the menu, and whether the video libraries were loaded on the way (a
// key down at launch should reach the menu without them).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/MemoryPolicy.h"
#include "engine/core/Scene.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/video/LibAv.h"
#include "app/AppLoop.h"
#include "game/composition/ProcessState.h"

extern char** environ;

namespace {

double MonotonicSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

double PeakResidentMiB() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0.0;
    char line[256];
    double kib = 0.0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::atof(line + 6);
    std::fclose(f);
    return kib / 1024.0;
}

// The child: the game's start, then its moments and memory on its standard output.
int RunChild() {
    engine::UseCompactHeap();  // as the game does
    game::StartGameProcess();
    engine::AppOptions options;
    options.vsync = false;
    double windowReady = 0.0, splashBuilt = 0.0;
    options.onStarted = [&] {
        windowReady = MonotonicSeconds();
        engine::SceneManager::LoadScene(0);
        engine::Runtime::Get().FlushDeferred();
        splashBuilt = MonotonicSeconds();
        engine::Input::InjectKey(engine::KeyCode::Space, true);  // down at launch: skips the clip
    };
    double firstFrame = 0.0;
    options.onFirstPicture = [&] { firstFrame = MonotonicSeconds(); };
    int frame = 0;
    options.onFrameDone = [&](double) {
        ++frame;
        if (engine::SceneManager::GetActiveScene().name() == "MainMenu") {
            std::printf("%.9f %.9f %.9f %.9f %.3f %.3f %d\n", firstFrame, MonotonicSeconds(), windowReady, splashBuilt,
                        mallinfo2().uordblks / 1048576.0, PeakResidentMiB(), engine::LibAv::attempted() ? 1 : 0);
            std::fflush(stdout);
            engine::Device::Quit();
        }
        if (frame > 600) engine::Device::Quit();
    };
    return engine::AppLoop::Run(options);
}

std::string SelfPath() {
    char path[4096] = {};
    ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    return n > 0 ? std::string(path, n) : std::string();
}

// Starts the child and reads its two moments; false when it could not run (no display).
struct StartTimes {
    double firstFrame = 0.0, menu = 0.0, windowReady = 0.0, splashBuilt = 0.0;
    double heapMiB = 0.0, peakMiB = 0.0;
    int videoLoaded = 0;
};

bool StartOnce(StartTimes& times) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string self = SelfPath();
    char child[] = "--child";
    char* argv[] = {self.data(), child, nullptr};
    pid_t pid = 0;
    const double start = MonotonicSeconds();
    int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof(buffer))) > 0;) out.append(buffer, n);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    StartTimes at;
    if (std::sscanf(out.c_str(), "%lf %lf %lf %lf %lf %lf %d", &at.firstFrame, &at.menu, &at.windowReady,
                    &at.splashBuilt, &at.heapMiB, &at.peakMiB, &at.videoLoaded) != 7)
        return false;
    times = {at.firstFrame - start, at.menu - start, at.windowReady - start, at.splashBuilt - start,
             at.heapMiB, at.peakMiB, at.videoLoaded};
    return true;
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5))];
}

void BM_ColdStart(benchmark::State& state) {
    std::vector<double> first, menu, window, splash, heap, peak;
    int videoLoaded = 0;
    StartTimes warm;
    if (!StartOnce(warm)) {  // warms the file cache; not counted
        state.SkipWithError("the game could not start (is there a display?)");
        return;
    }
    for (auto _ : state) {
        StartTimes t;
        if (!StartOnce(t)) {
            state.SkipWithError("the game did not reach the main menu");
            return;
        }
        first.push_back(t.firstFrame);
        menu.push_back(t.menu);
        window.push_back(t.windowReady);
        splash.push_back(t.splashBuilt);
        heap.push_back(t.heapMiB);
        peak.push_back(t.peakMiB);
        videoLoaded += t.videoLoaded;
        state.SetIterationTime(t.menu);
    }
    // Where the time goes: the window and renderer, the splash scene, then the first frame.
    state.counters["window_ready_median_ms"] = Percentile(window, 0.5) * 1e3;
    state.counters["splash_built_median_ms"] = Percentile(splash, 0.5) * 1e3;
    state.counters["first_frame_median_ms"] = Percentile(first, 0.5) * 1e3;
    state.counters["menu_median_ms"] = Percentile(menu, 0.5) * 1e3;
    state.counters["menu_p99_ms"] = Percentile(menu, 0.99) * 1e3;
    // Memory at the menu, and the starts that loaded the video libraries although the key was down.
    state.counters["menu_heap_MiB"] = Percentile(heap, 0.5);
    state.counters["menu_peak_rss_MiB"] = Percentile(peak, 0.5);
    state.counters["starts_loading_video"] = videoLoaded;
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return RunChild();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
