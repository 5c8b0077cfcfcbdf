// The real output: OpenAL Soft. Effects play from one buffer per clip; long clips stream through
// a short queue of buffers refilled once a frame.
#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoding.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kStreamBuffers = 4;
constexpr int64_t kStreamBufferFrames = 8192;  // ~0.19 s at 44.1 kHz; four of them ride out a slow frame

ALenum FormatOf(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

// The clip's samples in an OpenAL buffer, made once and kept with the clip.
ALuint BufferFor(const AudioClip& clip) {
    auto& slot = clip.backendData();
    if (!slot) {
        auto* buffer = new ALuint(0);
        alGenBuffers(1, buffer);
        alBufferData(*buffer, FormatOf(clip.channels()), clip.samples().data(),
                     ALsizei(clip.samples().size() * sizeof(int16_t)), clip.frequency());
        slot = std::shared_ptr<void>(buffer, [](void* p) {
            auto* b = static_cast<ALuint*>(p);
            if (alcGetCurrentContext()) alDeleteBuffers(1, b);
            delete b;
        });
    }
    return *static_cast<ALuint*>(slot.get());
}

class OpenALVoice final : public AudioVoice {
public:
    OpenALVoice() {
        alGenSources(1, &_source);
        alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);  // a side-view game: every sound is 2D
        alSource3f(_source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
    ~OpenALVoice() override {
        Stop();
        alDeleteSources(1, &_source);
        if (_streamBuffers[0]) alDeleteBuffers(kStreamBuffers, _streamBuffers.data());
    }

    void Play(std::shared_ptr<const AudioClip> clip, bool loop, double startSeconds) override {
        Stop();
        _clip = std::move(clip);
        _loop = loop;
        if (_clip->streaming()) {
            StartStream(startSeconds);
            return;
        }
        alSourcei(_source, AL_BUFFER, ALint(BufferFor(*_clip)));
        alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcef(_source, AL_SEC_OFFSET, float(startSeconds));
        alSourcePlay(_source);
    }

    void Stop() override {
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, 0);  // also unqueues a stream's buffers
        _stream.reset();
        _streamEnded = false;
        _playedFrames = 0;
    }

    void SetPaused(bool paused) override {
        if (!playing()) return;
        if (paused)
            alSourcePause(_source);
        else if (State() == AL_PAUSED)
            alSourcePlay(_source);
        _paused = paused;
    }
    void SetGain(float gain) override { alSourcef(_source, AL_GAIN, std::max(gain, 0.0f)); }
    void SetPitch(float pitch) override { alSourcef(_source, AL_PITCH, std::clamp(pitch, 0.01f, 10.0f)); }
    void SetLoop(bool loop) override {
        _loop = loop;
        if (!_stream) alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }

    void Update(float) override {
        if (_stream) FeedStream();
    }

    bool playing() const override {
        if (_stream) return !_streamEnded || State() == AL_PLAYING || State() == AL_PAUSED;
        const ALint state = State();
        return state == AL_PLAYING || state == AL_PAUSED;
    }

    double time() const override {
        if (!_clip || !playing()) return 0.0;
        ALint offset = 0;
        alGetSourcei(_source, AL_SAMPLE_OFFSET, &offset);
        const int64_t frames = _stream ? _playedFrames + offset : offset;
        const double seconds = double(frames) / _clip->frequency();
        return _clip->length() > 0 ? std::fmod(seconds, _clip->length()) : 0.0;
    }

private:
    ALint State() const {
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state;
    }

    void StartStream(double startSeconds) {
        if (!_streamBuffers[0]) alGenBuffers(kStreamBuffers, _streamBuffers.data());
        _stream = std::make_unique<OggStream>(_clip->encoded());
        const auto startFrame = int64_t(startSeconds * _clip->frequency());
        if (startFrame > 0) _stream->SeekFrame(startFrame);
        _playedFrames = startFrame;
        alSourcei(_source, AL_LOOPING, AL_FALSE);
        for (ALuint buffer : _streamBuffers)
            if (!Fill(buffer)) break;
        alSourcePlay(_source);
    }

    // Decodes the next piece into `buffer` and queues it; false at the end of a one-shot clip.
    bool Fill(ALuint buffer) {
        if (_streamEnded) return false;
        _scratch.resize(size_t(kStreamBufferFrames) * _clip->channels());
        int64_t frames = _stream->Read(_scratch.data(), kStreamBufferFrames);
        if (frames < kStreamBufferFrames && _loop) {
            _stream->Rewind();
            frames += _stream->Read(_scratch.data() + frames * _clip->channels(), kStreamBufferFrames - frames);
        }
        if (frames == 0) {
            _streamEnded = true;
            return false;
        }
        alBufferData(buffer, FormatOf(_clip->channels()), _scratch.data(),
                     ALsizei(frames * _clip->channels() * sizeof(int16_t)), _clip->frequency());
        alSourceQueueBuffers(_source, 1, &buffer);
        return true;
    }

    void FeedStream() {
        ALint processed = 0;
        alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_source, 1, &buffer);
            ALint size = 0;
            alGetBufferi(buffer, AL_SIZE, &size);
            _playedFrames += size / (_clip->channels() * int64_t(sizeof(int16_t)));
            Fill(buffer);
        }
        // A frame that took too long lets the queue run dry; pick up where it stopped.
        ALint queued = 0;
        alGetSourcei(_source, AL_BUFFERS_QUEUED, &queued);
        if (queued > 0 && !_paused && State() == AL_STOPPED) alSourcePlay(_source);
    }

    ALuint _source = 0;
    std::shared_ptr<const AudioClip> _clip;
    std::array<ALuint, kStreamBuffers> _streamBuffers{};
    std::unique_ptr<OggStream> _stream;
    std::vector<int16_t> _scratch;
    int64_t _playedFrames = 0;
    bool _loop = false, _paused = false, _streamEnded = false;
};

class OpenALBackend final : public AudioBackend {
public:
    OpenALBackend(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    ~OpenALBackend() override {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }
    const char* name() const override { return "OpenAL"; }
    std::unique_ptr<AudioVoice> CreateVoice() override { return std::make_unique<OpenALVoice>(); }
    bool silent() const override { return false; }

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

// On a machine without a sound card ALSA prints a paragraph of complaints while OpenAL probes
// it. Our own log says it once ("running silent"), so hush ALSA for the probe only. OpenAL loads
// the same libasound at run time, so its error handler is the one we set here.
class QuietAlsaProbe {
public:
    QuietAlsaProbe() {
        _library = dlopen("libasound.so.2", RTLD_LAZY);
        if (_library) _setHandler = reinterpret_cast<SetHandler>(dlsym(_library, "snd_lib_error_set_handler"));
        if (_setHandler) _setHandler(&Ignore);
    }
    ~QuietAlsaProbe() {
        if (_setHandler) _setHandler(nullptr);  // back to ALSA's own handler
        if (_library) dlclose(_library);
    }

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}
    void* _library = nullptr;
    SetHandler _setHandler = nullptr;
};

}  // namespace

void PrepareOpenAL() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);  // OpenAL Soft's own probe errors; a user's setting wins
}

std::unique_ptr<AudioBackend> CreateOpenALBackend() {
    ALCdevice* device = nullptr;
    {
        QuietAlsaProbe quiet;
        device = alcOpenDevice(nullptr);
    }
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    const char* deviceName = alcGetString(device, ALC_DEVICE_SPECIFIER);
    Log::Info(std::string("Audio: OpenAL output on \"") + (deviceName ? deviceName : "default") + "\"");
    return std::make_unique<OpenALBackend>(device, context);
}

}  // namespace engine
