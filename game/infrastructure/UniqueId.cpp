/*
 * Builds random GUID text and joins it to the scene's name to form an object's id.
 */
#include "game/infrastructure/UniqueId.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace game {

std::string UniqueId::NewGuid() {
    // Seeded on the first call; later calls continue the same sequence.
    static std::mt19937_64 generator{std::random_device{}()};
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 8) {
        uint64_t word = generator();
        for (size_t b = 0; b < 8; ++b) bytes[i + b] = static_cast<uint8_t>(word >> (8 * b));
    }
    // Keeps the low four bits and forces the high ones, so 0xAB becomes 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant

    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Four hyphens and 32 digits fill the 36 characters reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

void UniqueId::GenerateId() {
    _id = gameObject().scene().name() + "_" + NewGuid();
}

}  // namespace game
