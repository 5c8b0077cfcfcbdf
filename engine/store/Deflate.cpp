#include "engine/store/Deflate.h"

#include <zlib.h>

namespace engine {

std::vector<uint8_t> Deflate(std::span<const uint8_t> data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

bool Inflate(std::span<const uint8_t> data, size_t expectedSize, std::vector<uint8_t>& out) {
    out.assign(expectedSize, 0);
    uLongf size = static_cast<uLongf>(expectedSize);
    uLong consumed = static_cast<uLong>(data.size());
    // uncompress2 stops at the output's end: a stream that would expand further is refused below.
    int result = uncompress2(out.data(), &size, data.data(), &consumed);
    if (result != Z_OK || size != expectedSize || consumed != data.size()) {
        out.clear();
        return false;
    }
    return true;
}

uint32_t Crc32(std::span<const uint8_t> data) {
    return static_cast<uint32_t>(crc32(0L, data.data(), static_cast<uInt>(data.size())));
}

}  // namespace engine
