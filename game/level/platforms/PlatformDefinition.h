#pragma once
// A moving or push platform as a level file describes it: a deck that travels along a looping
// path of timed keys; a push deck also throws the bike at one moment of each pass.
#include <vector>

#include <glm/glm.hpp>

namespace game {

enum class PlatformKind { Move, Push };

struct PlatformKey {
    float time = 0.0f;          // seconds into the pass
    glm::vec2 position{0.0f};   // centre of the deck's top surface
};

struct PlatformDefinition {
    PlatformKind kind = PlatformKind::Move;
    glm::vec2 size{4.0f, 0.5f};      // width and thickness of the deck
    std::vector<PlatformKey> path;   // at least two keys, times rising from 0
    float period = 0.0f;             // length of one pass; the path loops
    glm::vec2 push{0.0f};            // push decks: the velocity change given to the bike
    float pushAt = 0.0f;             // push decks: the push moment on the timeline
};

}  // namespace game
