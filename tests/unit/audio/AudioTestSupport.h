#pragma once
// Shared set-up for the audio tests: a fresh runtime on the silent backend, and small clips.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "BuildPaths.h"

namespace audio_test {

class SilentAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::AudioSystem::Install(engine::AudioSystem::Output::Silent).SetMasterVolume(1.0f);
        engine::Log::ClearCaptured();
    }
    void TearDown() override { engine::Runtime::Reset(); }
    static void Frames(int count, float dt = 0.05f) {
        for (int i = 0; i < count; ++i) engine::Runtime::Get().StepFrame(dt);
    }
};

// A mono tone of `seconds` at 8 kHz.
inline std::shared_ptr<engine::AudioClip> Tone(double seconds, const char* name = "tone") {
    std::vector<int16_t> samples(size_t(seconds * 8000));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(8000 * std::sin(0.2 * double(i)));
    return engine::AudioClip::FromSamples(name, std::move(samples), 1, 8000);
}

inline std::string GeneratedAudio(const std::string& file) {
    return std::string(SKARVELO_GENERATED_CONTENT_DIR) + "/audio/" + file;
}

}  // namespace audio_test
