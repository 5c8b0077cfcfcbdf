// No sound card: voices keep time as if they played.
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

class SilentVoice final : public AudioVoice {
public:
    // A null clip or one of zero length does not start, so _length is above zero while _playing is
    // set and the fmod in Update has a valid divisor.
    void Play(std::shared_ptr<const AudioClip> clip, bool loop, double startSeconds) override {
        _length = clip ? clip->length() : 0.0;
        _loop = loop;
        _time = startSeconds;
        _playing = _length > 0.0;
        _paused = false;
    }
    void Stop() override {
        _playing = false;
        _time = 0.0;
    }
    void SetPaused(bool paused) override { _paused = paused; }
    void SetGain(float) override {}
    void SetPitch(float pitch) override { _pitch = pitch; }
    void SetLoop(bool loop) override { _loop = loop; }
    void Update(float realSeconds) override {
        if (!_playing || _paused) return;
        // Pitch scales the clock: 0.5 s of real time at pitch 2 moves the position by 1 s.
        _time += double(realSeconds) * _pitch;
        if (_time < _length) return;
        if (_loop) {
            // The overshoot is kept so that a loop stays in step: in a 2 s clip, 2.3 becomes 0.3,
            // and a step longer than the clip still lands inside it.
            _time = std::fmod(_time, _length);
        } else {
            // A one-shot ends here by itself, in the same state that Stop leaves.
            _playing = false;
            _time = 0.0;
        }
    }
    bool playing() const override { return _playing; }
    double time() const override { return _time; }

private:
    double _length = 0.0, _time = 0.0;
    float _pitch = 1.0f;
    bool _loop = false, _playing = false, _paused = false;
};

class SilentBackend final : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    std::unique_ptr<AudioVoice> CreateVoice() override { return std::make_unique<SilentVoice>(); }
    bool silent() const override { return true; }
};

}  // namespace

std::unique_ptr<AudioBackend> CreateSilentBackend() {
    return std::make_unique<SilentBackend>();
}

}  // namespace engine
