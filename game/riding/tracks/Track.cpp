#include "game/riding/tracks/Track.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include "BuildPaths.h"

namespace game {

using nlohmann::json;

std::string Track::ToJson() const {
    json runs = json::array();
    for (size_t i = 0; i < frames.size();) {
        size_t j = i;
        while (j < frames.size() && frames[j] == frames[i]) ++j;
        // Three frames of (1, 0) and one of (0, 1) become [3, 1, 0] and [1, 0, 1].
        runs.push_back({j - i, frames[i].vertical, frames[i].horizontal});
        i = j;
    }
    // One input run per line, so a re-recorded track reads as a diff of runs.
    json head = {{"level", level}, {"vehicle", vehicle}, {"frameDelta", kFrame}, {"finishTime", finishTime},
                 {"unstick", unstick}};
    std::string text = head.dump();
    // Drops the closing brace of the dumped head so that the inputs can follow as its last member;
    // the return line closes the object again.
    text.pop_back();
    text += ",\n\"inputs\": [\n";
    for (size_t i = 0; i < runs.size(); ++i) text += runs[i].dump() + (i + 1 < runs.size() ? ",\n" : "\n");
    return text + "]}\n";
}

std::optional<Track> Track::Parse(const std::string& text, const std::string& file, std::string& error) {
    // With exceptions off, malformed text yields a discarded value, which is checked before
    // anything is read from it.
    json root = json::parse(text, nullptr, false);
    auto fail = [&](const std::string& what) {
        error = file + ": " + what;
        return std::nullopt;
    };
    if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
    Track t;
    if (!root.contains("level") || !root["level"].is_number_integer()) return fail("\"level\" must be a level index");
    if (!root.contains("inputs") || !root["inputs"].is_array()) return fail("\"inputs\" must be a list of runs");
    // An exact comparison works because ToJson writes this same float widened to double, with
    // enough digits to read back unchanged. A missing value reads as 0 and is refused.
    if (root.value("frameDelta", 0.0) != static_cast<double>(kFrame))
        return fail("\"frameDelta\" must be 1/60: a track plays back only at the frame length it was recorded at");
    t.level = root["level"].get<int>();
    t.vehicle = root.value("vehicle", 0);
    t.finishTime = root.value("finishTime", 0.0f);
    for (const json& run : root["inputs"]) {
        // The unsigned test refuses negative and fractional counts before one is used as a length.
        // A count of 0 passes and adds no frames.
        if (!run.is_array() || run.size() != 3 || !run[0].is_number_unsigned() || !run[1].is_number() ||
            !run[2].is_number())
            return fail("every input run must be [frames, vertical, horizontal]");
        TrackFrame f{run[1].get<float>(), run[2].get<float>()};
        t.frames.insert(t.frames.end(), run[0].get<size_t>(), f);
    }
    if (root.contains("unstick")) {
        if (!root["unstick"].is_array()) return fail("\"unstick\" must be a list of frame numbers");
        for (const json& frame : root["unstick"]) {
            if (!frame.is_number_integer()) return fail("\"unstick\" must be a list of frame numbers");
            // Kept in file order, so the file must list them rising: TrackRide searches them by
            // bisection.
            t.unstick.push_back(frame.get<long>());
        }
    }
    return t;
}

std::optional<Track> Track::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

bool Track::Save(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::trunc);
    out << ToJson();
    // A stream that failed to open ignores the write, so this check catches that case too.
    if (!out) error = path + ": cannot be written";
    return static_cast<bool>(out);
}

std::string Track::PathFor(int level) {
    char name[64];
    // Pads to two digits: level 3 gives level_03.json and level 12 gives level_12.json.
    std::snprintf(name, sizeof name, "/levels/tracks/level_%02d.json", level);
    return std::string(SKARVELO_CONTENT_DIR) + name;
}

}  // namespace game
