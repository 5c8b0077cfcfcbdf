#pragma once
// The replay file: a fixed header (magic, format version, physics version, level, bike, date,
// duration, level time, splits), the steps deflated, and a CRC-32 of everything before it.
// Poses are quantised (about a millimetre, a 1/32767 quaternion step) and coded as the
// difference from where the last two steps predict them, which is mostly tiny, so a minute of
// riding takes a few tens of kilobytes. Reading checks every length and bound: a file of random
// bytes, cut short, altered or made for another level is refused with the reason, never trusted.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/records/Replay.h"

namespace game {

class ReplayFile {
public:
    static constexpr uint16_t kFormatVersion = 1;

    static std::vector<uint8_t> Encode(const Replay& replay);
    // The replay, or nullopt with `error` saying what is wrong.
    static std::optional<Replay> Decode(const std::vector<uint8_t>& bytes, std::string& error);
    // Only the header (no inflating): what a list of replays shows.
    static std::optional<Replay> DecodeHeader(const std::vector<uint8_t>& bytes, std::string& error);

    // The poses as the file keeps them (what a replay read back from disk holds).
    static BodyPose Quantised(const BodyPose& pose);

    static bool Save(const Replay& replay, const std::string& path, std::string& error);
    static std::optional<Replay> Load(const std::string& path, std::string& error);
};

}  // namespace game
