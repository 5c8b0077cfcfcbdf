// Ogg Vorbis from memory through libvorbisfile's callbacks.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioDecoding.h"

namespace engine {
namespace {

// Follows fread's contract and returns whole items, not bytes. With 10 bytes left, a request for 5
// items of 4 bytes copies 8 bytes and returns 2.
size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    if (size == 0) return 0;
    // Cannot wrap around, because position starts at 0 and neither this function nor SeekMemory
    // moves it past the end.
    const size_t left = reader->bytes->size() - reader->position;
    const size_t items = std::min(count, left / size);
    std::memcpy(out, reader->bytes->data() + reader->position, items * size);
    reader->position += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    const auto size = ogg_int64_t(reader->bytes->size());
    ogg_int64_t target = offset;
    if (whence == SEEK_CUR)
        target += ogg_int64_t(reader->position);
    else if (whence == SEEK_END)
        target += size;
    // The end itself is a valid target, since libvorbisfile seeks there to find the length. A
    // target outside the data fails and leaves the position unchanged.
    if (target < 0 || target > size) return -1;
    reader->position = size_t(target);
    return 0;
}

long TellMemory(void* source) {
    return long(static_cast<MemoryReader*>(source)->position);
}

// The close callback is null because the bytes belong to the caller, so ov_clear frees the
// decoder's state but not the data.
const ov_callbacks kMemoryCallbacks = {ReadMemory, SeekMemory, nullptr, TellMemory};

// Reads up to `maxFrames`; stops at the end or at a hole in the stream.
int64_t ReadFrames(OggVorbis_File& file, int channels, int16_t* out, int64_t maxFrames) {
    int64_t frames = 0;
    int section = 0;
    int holes = 0;
    while (frames < maxFrames) {
        // Each request is capped at 4096 frames, which is 16,384 bytes in stereo. ov_read may
        // return less than asked for, hence the loop.
        const long wanted = long(std::min<int64_t>(maxFrames - frames, 4096) * channels * 2);
        // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples.
        const long got =
            ov_read(&file, reinterpret_cast<char*>(out + frames * channels), int(wanted), 0, 2, 1, &section);
        // Up to seven holes are skipped in one call; the eighth falls through to the next test,
        // where its negative code ends the read.
        if (got == OV_HOLE && ++holes < 8) continue;  // a damaged page: skip it
        if (got <= 0) break;
        // Converts bytes back to frames: 4096 bytes in stereo are 1024 frames.
        frames += int64_t(got) / (2 * int64_t(channels));
    }
    return frames;
}

}  // namespace

bool LooksLikeOgg(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

DecodedAudio DecodeOgg(const std::vector<uint8_t>& bytes, bool probeOnly) {
    DecodedAudio out;
    // libvorbisfile keeps this address, so the reader has to stay in place until ov_clear.
    MemoryReader reader{&bytes};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, kMemoryCallbacks) != 0) {
        out.error = "not a readable Ogg Vorbis stream";
        return out;
    }
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        out.error = "unsupported channel count";
        ov_clear(&file);
        return out;
    }
    out.channels = info->channels;
    out.frequency = int(info->rate);
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (probeOnly) {
        out.frames = total > 0 ? total : 0;
    } else {
        // The length in the header may be missing or wrong in a damaged file; decode what is there.
        const int64_t capacity = total > 0 ? total : int64_t(out.frequency) * 600;
        // Without a known total, room is made for ten minutes, 28,800,000 frames at 48 kHz, and
        // decoding stops at that limit.
        out.samples.resize(size_t(capacity) * out.channels);
        out.frames = ReadFrames(file, out.channels, out.samples.data(), capacity);
        // Trims the unused room, so the sample count matches the frames really decoded.
        out.samples.resize(size_t(out.frames) * out.channels);
    }
    if (out.frames == 0) out.error = "no samples";
    ov_clear(&file);
    return out;
}

OggStream::OggStream(std::shared_ptr<const std::vector<uint8_t>> bytes) : _bytes(std::move(bytes)) {
    if (!_bytes) return;
    // The reader holds a plain pointer; the shared _bytes keeps the data alive for as long as the
    // stream exists.
    _reader.bytes = _bytes.get();
    auto* file = new OggVorbis_File;
    if (ov_open_callbacks(&_reader, file, nullptr, 0, kMemoryCallbacks) != 0) {
        delete file;
        return;
    }
    const vorbis_info* info = ov_info(file, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        ov_clear(file);
        delete file;
        return;
    }
    _channels = info->channels;
    // Set last, after the checks have passed. An earlier return leaves it null, so ok() is false,
    // Read gives 0 and seeking does nothing.
    _file = file;
}

OggStream::~OggStream() {
    if (!_file) return;
    // Must come before the delete, since it frees what the decoder allocated inside the structure.
    ov_clear(static_cast<OggVorbis_File*>(_file));
    delete static_cast<OggVorbis_File*>(_file);
}

int64_t OggStream::Read(int16_t* out, int64_t maxFrames) {
    if (!_file) return 0;
    return ReadFrames(*static_cast<OggVorbis_File*>(_file), _channels, out, maxFrames);
}

void OggStream::Rewind() {
    SeekFrame(0);
}

void OggStream::SeekFrame(int64_t frame) {
    // The position counts frames, not bytes or single samples, and a negative one goes to the
    // start.
    if (_file) ov_pcm_seek(static_cast<OggVorbis_File*>(_file), frame < 0 ? 0 : frame);
}

}  // namespace engine
