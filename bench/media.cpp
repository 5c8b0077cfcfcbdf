// What the intro and the sounds cost: one intro frame decoded into RGBA (the splash's per-frame
// work), loading an effect clip, and opening a music loop for streaming.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/video/VideoDecoder.h"
#include "BuildPaths.h"

namespace {

const std::string kContent = SKARVELO_GENERATED_CONTENT_DIR;

void BM_IntroFrameDecode(benchmark::State& state) {
    engine::VideoDecoder decoder;
    std::string error;
    if (!decoder.Open(kContent + "/video/intro.webm", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::ImageData image;
    double at = 0.0;
    for (auto _ : state) {
        if (!decoder.NextFrame(image, at)) {
            state.PauseTiming();
            decoder.Rewind();
            state.ResumeTiming();
            decoder.NextFrame(image, at);
        }
        benchmark::DoNotOptimize(image.pixels.data());
    }
}
BENCHMARK(BM_IntroFrameDecode)->Unit(benchmark::kMillisecond);

void BM_LoadEffectClip(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::AudioClip::LoadFile(kContent + "/audio/crash3.ogg"));
}
BENCHMARK(BM_LoadEffectClip)->Unit(benchmark::kMillisecond);

void BM_OpenMusicLoop(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::AudioClip::LoadFile(kContent + "/audio/RevensLoop.ogg"));
}
BENCHMARK(BM_OpenMusicLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
