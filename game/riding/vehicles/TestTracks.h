#pragma once
// Named test tracks for rides in tests and the ride command: "flat", "ramp25", "jump", "bumps",
// "soak" (14 km of mixed obstacles between two walls, for long random rides) and "drop5" (the flat
// track with the bike let go 5 m above it).
// Each is one terrain strip tagged "Ground", starting at x = 0 with the bike's start at x = 2.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"

namespace game {

class TestTracks {
public:
    static const std::vector<std::string>& Names();
    // The track's polyline, or empty for an unknown name.
    static std::vector<glm::vec2> Points(const std::string& name);
    // Builds the track in the active scene; null for an unknown name.
    static engine::SceneObject* Build(const std::string& name);
    static glm::vec3 StartPosition(const std::string& name);
};

}  // namespace game
