#pragma once
// What the audio system needs of an output: voices that play one clip each. OpenAL is the real
// output; the silent backend keeps the same state (playing, time) so a machine without a sound
// card runs and tests the same code.
#include <memory>

namespace engine {

class AudioClip;

class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    // Starts `clip` from `startSeconds`. The clip is valid (length > 0).
    virtual void Play(std::shared_ptr<const AudioClip> clip, bool loop, double startSeconds) = 0;
    virtual void Stop() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void SetGain(float gain) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetLoop(bool loop) = 0;
    // Once a frame with the frame's real length: keeps streams fed, advances silent time.
    virtual void Update(float realSeconds) = 0;
    virtual bool playing() const = 0;  // playing or paused mid-clip
    virtual double time() const = 0;   // position in the clip, seconds
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
    virtual bool silent() const = 0;
};

std::unique_ptr<AudioBackend> CreateSilentBackend();
// Null when no device opens. May run on a worker thread, after PrepareOpenAL on the main one.
std::unique_ptr<AudioBackend> CreateOpenALBackend();
void PrepareOpenAL();

}  // namespace engine
