// Makes every sound of the game into <output folder>: the engine loop, crashes, jingles, the
// click and the five ambient music loops. Deterministic: the same files on every build.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "Ambience.h"
#include "Effects.h"
#include "Writers.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundsynth <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    auto path = [&](const char* name) { return (folder / name).string(); };
    using namespace synth;

    bool ok = WriteWav(path("engine_loop.wav"), EngineLoop()) && WriteWav(path("click.wav"), Click());
    for (int i = 0; i < 3; ++i)
        ok = ok && WriteOgg(path(("crash" + std::to_string(i + 1) + ".ogg").c_str()), Crash(i), 0.4f);
    ok = ok && WriteOgg(path("win.ogg"), Win(), 0.4f) && WriteOgg(path("lose.ogg"), Lose(), 0.4f) &&
         WriteOgg(path("checkpoint.ogg"), Checkpoint(), 0.4f);

    const std::pair<const char*, std::function<Stereo()>> loops[] = {
        {"Jungle_birds.ogg", JungleBirds}, {"LakeAndWater.ogg", LakeAndWater}, {"SnowWind.ogg", SnowWind},
        {"nature003.ogg", Meadow},         {"RevensLoop.ogg", RavensAtDusk},
    };
    // The loops are independent and take most of the time: make them side by side.
    std::vector<std::future<bool>> jobs;
    for (const auto& [name, make] : loops)
        jobs.push_back(std::async(std::launch::async,
                                  [&, name = name, make = make] { return WriteOgg(path(name), make(), 2, 0.2f); }));
    for (auto& job : jobs) ok = job.get() && ok;
    return ok ? 0 : 1;
}
