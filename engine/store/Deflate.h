#pragma once
// Compression and checksums for the game's own binary files (zlib).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

std::vector<uint8_t> Deflate(std::span<const uint8_t> data);
// Inflates `data`, which must expand to exactly `expectedSize` bytes; false (and `out` empty)
// for damaged data or any other size, so a bad file can never make it allocate without bound.
bool Inflate(std::span<const uint8_t> data, size_t expectedSize, std::vector<uint8_t>& out);
uint32_t Crc32(std::span<const uint8_t> data);

}  // namespace engine
