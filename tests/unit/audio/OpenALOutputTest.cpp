// Plays through OpenAL Soft's wave-file driver, which tests/audio.cmake sets up, so the real
// backend (buffers, streaming refills, gains) is exercised on machines without a sound card.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "tests/unit/audio/AudioTestSupport.h"

namespace {

double WaveFileEnergy(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    double energy = 0.0;
    // OpenAL Soft writes 16-bit or float samples after a 44-byte header; either way silence is all zero bytes.
    for (size_t i = 44; i < bytes.size(); ++i) energy += std::abs(int(bytes[i]));
    return energy;
}

TEST(OpenALOutputTest, StreamsMusicAndPlaysEffectsOnARealDevice) {
    const char* waveFile = std::getenv("SKARVELO_AL_WAVE_FILE");
    if (!waveFile || !std::getenv("ALSOFT_CONF")) GTEST_SKIP() << "run through the OpenAL wave-driver test entry";
    engine::Runtime::Reset();
    auto& system = engine::AudioSystem::Install(engine::AudioSystem::Output::Automatic);
    ASSERT_FALSE(system.silent());
    EXPECT_STREQ(system.backend().name(), "OpenAL");

    auto music = engine::AudioClip::LoadFile(audio_test::GeneratedAudio("LakeAndWater.ogg"));
    ASSERT_TRUE(music->streaming());
    auto& bgm = engine::SceneObject::Create("bgm").AddComponent<engine::AudioSource>();
    bgm.SetLoop(true);
    bgm.SetClip(music);
    bgm.SetVolume(0.5f);
    bgm.Play();
    auto& fx = engine::SceneObject::Create("fx").AddComponent<engine::AudioSource>();
    fx.SetPlayOnAwake(false);
    fx.SetClip(engine::AudioClip::LoadFile(audio_test::GeneratedAudio("checkpoint.ogg")));
    fx.Play();
    EXPECT_TRUE(fx.isPlaying());

    // Past the first four stream buffers (about 0.75 s), so refills must have happened.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (bgm.time() < 1.2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        engine::Runtime::Get().StepFrame(0.02f);
    }
    EXPECT_TRUE(bgm.isPlaying());
    EXPECT_GE(bgm.time(), 1.2);
    EXPECT_FALSE(fx.isPlaying());  // 0.7 s: long over

    bgm.Stop();
    EXPECT_FALSE(bgm.isPlaying());
    engine::Runtime::Reset();
    engine::AudioSystem::Install(engine::AudioSystem::Output::Silent);  // closes the device, finishing the file
    EXPECT_GT(WaveFileEnergy(waveFile), 1e5);
}

}  // namespace

// The device opens on a worker thread: whatever asks first waits for it, and a second install
// while it is still opening neither leaks it nor hands out a closed one.
TEST(OpenALOutputTest, DeviceOpenedInTheBackgroundIsWaitedForAndReplacedCleanly) {
    if (!std::getenv("SKARVELO_AL_WAVE_FILE") || !std::getenv("ALSOFT_CONF"))
        GTEST_SKIP() << "run through the OpenAL wave-driver test entry";
    engine::Runtime::Reset();
    engine::AudioSystem::Install(engine::AudioSystem::Output::Automatic);
    auto& silent = engine::AudioSystem::Install(engine::AudioSystem::Output::Silent);  // at once
    EXPECT_TRUE(silent.silent());
    auto& system = engine::AudioSystem::Install(engine::AudioSystem::Output::Automatic);
    // The first voice is made on the device the worker opened.
    auto& fx = engine::SceneObject::Create("fx").AddComponent<engine::AudioSource>();
    fx.SetPlayOnAwake(false);
    fx.SetClip(engine::AudioClip::LoadFile(audio_test::GeneratedAudio("checkpoint.ogg")));
    fx.Play();
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_STREQ(system.backend().name(), "OpenAL");
    engine::Runtime::Reset();
    engine::AudioSystem::Install(engine::AudioSystem::Output::Silent);
}
