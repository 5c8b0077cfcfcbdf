// RIFF WAVE: PCM 8/16/24/32-bit and 32-bit float, mono or stereo, converted to 16-bit.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioDecoding.h"

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1, kFormatFloat = 3, kFormatExtensible = 0xFFFE;

// Little-endian, built byte by byte, so it works at any alignment and on any host. The casts come
// before the shifts to keep the top byte out of a sign bit.
uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t ReadU16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

int16_t ConvertSample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        std::memcpy(&f, p, 4);
        // NaN would pass through clamp and has no integer value for lround; infinities become
        // silence too, not full scale.
        if (!std::isfinite(f)) f = 0.0f;
        return int16_t(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
    }
    switch (bits) {
        case 8:
            // 8-bit WAV is unsigned around 128: 0 gives -32768, 128 gives 0 and 255 gives 32512.
            return int16_t((int(p[0]) - 128) << 8);
        case 16:
            return int16_t(ReadU16(p));
        case 24:
            // Skips the lowest byte and keeps the top 16 of the 24 bits.
            return int16_t(ReadU16(p + 1));
        default:
            return int16_t(ReadU16(p + 2));  // 32-bit: keep the top 16 bits
    }
}

struct Format {
    uint16_t tag = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
};

}  // namespace

bool LooksLikeWav(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

DecodedAudio DecodeWav(const std::vector<uint8_t>& bytes) {
    DecodedAudio out;
    if (!LooksLikeWav(bytes)) {
        out.error = "not a RIFF WAVE file";
        return out;
    }
    Format format;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    // Walks the chunks after the 12-byte header. Samples are converted after the loop, so "fmt "
    // and "data" may come in either order; if one repeats, the last wins.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint8_t* chunk = bytes.data() + at;
        const size_t size = ReadU32(chunk + 4);
        // The loop condition guarantees the 8 header bytes, so this subtraction can't wrap.
        const size_t available = std::min(size, bytes.size() - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
            format.tag = ReadU16(chunk + 8);
            format.channels = ReadU16(chunk + 10);
            format.rate = ReadU32(chunk + 12);
            format.bits = ReadU16(chunk + 22);
            // The extensible form keeps the real tag in the first two bytes of its sub-format, 24
            // bytes into the body, hence the need for 26.
            if (format.tag == kFormatExtensible && available >= 26) format.tag = ReadU16(chunk + 32);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = available;  // a truncated file keeps what it has
        }
        // Bodies are padded to an even length: a size of 5 advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
        if (size > bytes.size()) break;
    }
    const bool isFloat = format.tag == kFormatFloat && format.bits == 32;
    const bool isPcm =
        format.tag == kFormatPcm && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    if (!isFloat && !isPcm) {
        // The tag is still 0 if no "fmt " chunk of at least 16 bytes was found.
        out.error = format.tag == 0 ? "no format chunk" : "unsupported sample format";
        return out;
    }
    if (format.channels < 1 || format.channels > 2 || format.rate < 1000 || format.rate > 192000) {
        out.error = "unsupported channel count or sample rate";
        return out;
    }
    if (!data) {
        out.error = "no data chunk";
        return out;
    }
    // The checks above keep this above zero. A partial last frame is dropped: 10 bytes of 16-bit
    // stereo give 2 frames.
    const size_t frameBytes = size_t(format.channels) * (format.bits / 8);
    out.channels = format.channels;
    out.frequency = int(format.rate);
    out.frames = int64_t(dataSize / frameBytes);
    out.samples.resize(size_t(out.frames) * format.channels);
    for (size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = ConvertSample(data + i * (format.bits / 8), format.bits, isFloat);
    if (out.frames == 0) out.error = "no samples";
    return out;
}

}  // namespace engine
