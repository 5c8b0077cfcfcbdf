#pragma once
// Decoders behind AudioClip. They never throw; a failure leaves `error` set and no samples.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct DecodedAudio {
    std::vector<int16_t> samples;  // interleaved
    int channels = 0;
    int frequency = 0;
    int64_t frames = 0;  // known even when samples are not decoded (streaming probe)
    std::string error;
};

bool LooksLikeWav(const std::vector<uint8_t>& bytes);
bool LooksLikeOgg(const std::vector<uint8_t>& bytes);
DecodedAudio DecodeWav(const std::vector<uint8_t>& bytes);
// With `probeOnly` only the format and the length are read.
DecodedAudio DecodeOgg(const std::vector<uint8_t>& bytes, bool probeOnly);

// Position of a decoder in an in-memory file.
struct MemoryReader {
    const std::vector<uint8_t>* bytes = nullptr;
    size_t position = 0;
};

// Reads an Ogg Vorbis stream from memory piece by piece, for streaming music.
class OggStream {
public:
    explicit OggStream(std::shared_ptr<const std::vector<uint8_t>> bytes);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    bool ok() const { return _file != nullptr; }
    // Fills up to `maxFrames` frames; returns frames written (0 at the end or on a decode error).
    int64_t Read(int16_t* out, int64_t maxFrames);
    void Rewind();
    void SeekFrame(int64_t frame);
    int channels() const { return _channels; }

private:
    std::shared_ptr<const std::vector<uint8_t>> _bytes;
    MemoryReader _reader;
    void* _file = nullptr;  // OggVorbis_File*
    int _channels = 0;
};

}  // namespace engine
