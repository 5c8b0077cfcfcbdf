#pragma once
// A sound: 16-bit PCM in memory for effects, or the encoded Ogg Vorbis kept in memory and decoded
// while it plays for long music loops. A file that is missing or cannot be decoded gives an empty
// clip (length 0) and one log line naming it; playing an empty clip is silence.
// A file is decoded once per process: loading it again, unchanged, gives a new clip that shares
// the decoded samples with the first and has a backend copy of its own (streamed clips are read
// again).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    enum class LoadType { Automatic, DecompressOnLoad, Streaming };
    // Clips that would decode to more than this stream instead (about 12 s of stereo at 44.1 kHz).
    static constexpr size_t kStreamAboveBytes = 2u << 20;

    // Reads an .ogg or .wav file (the format is told by its content, not its name).
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path, LoadType type = LoadType::Automatic);
    // Looks `name` up in the content folders ("audio/click" finds audio/click.ogg or .wav).
    static std::shared_ptr<AudioClip> LoadResource(const std::string& name, LoadType type = LoadType::Automatic);
    static std::shared_ptr<AudioClip> LoadFromMemory(std::vector<uint8_t> bytes, const std::string& name,
                                                     LoadType type = LoadType::Automatic);
    // A clip made in code (tests, tools): interleaved samples.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples, int channels,
                                                  int frequency);

    const std::string& name() const { return _name; }
    bool valid() const { return _frames > 0; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    int64_t frames() const { return _frames; }  // samples per channel
    double length() const { return _frequency > 0 ? double(_frames) / _frequency : 0.0; }
    bool streaming() const { return _encoded != nullptr; }
    const std::vector<int16_t>& samples() const;  // empty when streaming
    const std::shared_ptr<const std::vector<uint8_t>>& encoded() const { return _encoded; }

    // Where a backend keeps its own copy of the samples (an OpenAL buffer); released with the clip.
    std::shared_ptr<void>& backendData() const { return _backendData; }

private:
    std::string _name;
    int _channels = 1;
    int _frequency = 44100;
    int64_t _frames = 0;
    std::shared_ptr<const std::vector<int16_t>> _samples;
    std::shared_ptr<const std::vector<uint8_t>> _encoded;
    mutable std::shared_ptr<void> _backendData;
};

}  // namespace engine
