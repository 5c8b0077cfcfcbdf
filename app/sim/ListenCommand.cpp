// `skarvelo-sim listen`: plays the game's sounds through the sound card, one after another, and
// shows the intro video's length: a quick way to hear what the build made.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/video/VideoPlayer.h"
#include "sim/Subcommand.h"

namespace {

// Played in this order when the command line names no sound. Each entry is a resource name below
// "audio/".
const char* const kSounds[] = {"engine_loop", "click",     "crash1",    "crash2",       "crash3",
                               "checkpoint",  "win",       "lose",      "Jungle_birds", "LakeAndWater",
                               "SnowWind",    "nature003", "RevensLoop"};
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kMusicSeconds = 6.0;  // a taste of each loop
constexpr double kEngineSeconds = 4.0;

// Runs the engine one frame at a time and sleeps a frame's length after each, so sounds are heard
// at their natural speed. `each` gets the time at the start of the frame and runs before the frame
// is stepped, so what it sets takes effect in that same frame. An empty `each` is skipped.
void StepRealTime(double seconds, const std::function<void(double)>& each = {}) {
    for (double t = 0; t < seconds; t += kFrame) {
        if (each) each(t);
        engine::Runtime::Get().StepFrame(kFrame);
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
    }
}

void Play(engine::AudioSource& source, const std::string& name) {
    auto clip = engine::AudioClip::LoadResource("audio/" + name);
    std::printf("  %-14s %6.2f s  %s, %d Hz%s\n", name.c_str(), clip->length(),
                clip->channels() == 2 ? "stereo" : "mono", clip->frequency(), clip->streaming() ? ", streamed" : "");
    std::fflush(stdout);
    source.SetClip(clip);
    // One source plays all the sounds, and the engine sweep leaves its pitch changed, so it goes
    // back to normal before each new one.
    source.SetPitch(1.0f);
    // These sounds play for a fixed time whatever their length, so a short one must repeat to fill
    // it.
    source.SetLoop(name == "engine_loop" || clip->streaming());
    source.Play();
    if (name == "engine_loop") {
        // Rev up and back down through the game's pitch range.
        StepRealTime(kEngineSeconds, [&](double t) {
            const double x = t / kEngineSeconds;
            // A triangle over the four seconds: pitch 0.5 at t = 0, 1.8 at t = 2 (x = 0.5), and
            // back towards 0.5 at t = 4.
            source.SetPitch(float(0.5 + 1.3 * (x < 0.5 ? x * 2 : 2 - x * 2)));
        });
    } else {
        // A sound that isn't streamed plays to its end, with 0.3 s of quiet to set it apart from
        // the next.
        StepRealTime(clip->streaming() ? kMusicSeconds : clip->length() + 0.3);
    }
    source.Stop();
}

int RunListen(const std::vector<std::string>& args) {
    bool listOnly = false;
    std::vector<std::string> names;
    for (const auto& a : args) {
        // An unknown option ends the command before the runtime is reset or the audio output is
        // opened.
        if (a == "--list")
            listOnly = true;
        else if (!a.empty() && a[0] == '-')
            return sim::BadArguments("listen", "unknown option " + a);
        else
            names.push_back(a);
    }
    if (names.empty()) names.assign(std::begin(kSounds), std::end(kSounds));
    engine::Runtime::Reset();
    // Listing only reads lengths, so it asks for the silent output.
    auto& audio = engine::AudioSystem::Install(listOnly ? engine::AudioSystem::Output::Silent
                                                        : engine::AudioSystem::Output::Automatic);
    std::printf("output: %s\n", audio.backend().name());
    auto& video = engine::SceneObject::Create("intro").AddComponent<engine::VideoPlayer>();
    video.SetPlayOnAwake(false);
    video.SetUrl("video/intro");
    std::printf("video/intro: %.3f s, %dx%d\n", video.length(), video.width(), video.height());

    auto& source = engine::SceneObject::Create("speaker").AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    for (const auto& name : names) {
        if (listOnly) {
            auto clip = engine::AudioClip::LoadResource("audio/" + name);
            std::printf("  %-14s %6.2f s\n", name.c_str(), clip->length());
        } else {
            Play(source, name);
        }
    }
    // `source` and `video` belong to the scene, so they must not be used after this.
    engine::Runtime::Reset();
    return 0;
}

sim::Subcommand listen{"listen", "[NAME ...] [--list]",
                       "plays the game's sounds (all, or the named ones) and shows the intro video's length",
                       RunListen};

}  // namespace
