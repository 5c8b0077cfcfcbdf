#pragma once
// A recorded ride of one level: the throttle and lean of every frame (run-length coded) and the
// frames at which the unstick button was pressed. Played back frame for frame it rides the level
// exactly as it was recorded, because the simulation is deterministic at a fixed frame length.
#include <optional>
#include <string>
#include <vector>

namespace game {

struct TrackFrame {
    float vertical = 0.0f;    // -1 brake, 0 coast, 1 throttle
    float horizontal = 0.0f;  // -1 lean back, 0, 1 lean forward
    bool operator==(const TrackFrame&) const = default;
};

struct Track {
    static constexpr float kFrame = 1.0f / 60.0f;

    int level = 0;
    int vehicle = 0;
    std::vector<TrackFrame> frames;
    std::vector<long> unstick;  // frame numbers, rising
    float finishTime = 0.0f;    // game time of the finish when recorded

    std::string ToJson() const;
    static std::optional<Track> Parse(const std::string& text, const std::string& file, std::string& error);
    static std::optional<Track> Load(const std::string& path, std::string& error);
    bool Save(const std::string& path, std::string& error) const;
    static std::string PathFor(int level);  // content/levels/tracks/level_NN.json in the source tree
};

}  // namespace game
