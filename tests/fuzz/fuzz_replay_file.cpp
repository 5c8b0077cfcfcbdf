// A replay file, as any bytes: it decodes or is refused with a reason, and a replay it accepts
// encodes again to a file that decodes. Half the inputs get their trailing CRC-32 mended first,
// so mutations reach the header and the steps instead of all stopping at the checksum.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <zlib.h>

#include "game/records/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    if (size > 5 && (size & 1) == (bytes[size - 1] & 1)) {
        uLong crc = crc32(0L, bytes.data(), static_cast<uInt>(size - 4));
        for (int i = 0; i < 4; ++i) bytes[size - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
    }
    std::string error;
    (void)game::ReplayFile::DecodeHeader(bytes, error);
    auto replay = game::ReplayFile::Decode(bytes, error);
    if (!replay) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::string again;
    auto round = game::ReplayFile::Decode(game::ReplayFile::Encode(*replay), again);
    if (!round) std::abort();
    return 0;
}
