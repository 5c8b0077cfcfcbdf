#pragma once
// One level as its data file describes it. The level builder turns it into scene objects.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/level/LevelAudioType.h"
#include "game/level/platforms/PlatformDefinition.h"

namespace game {

// A strip of terrain: the top edge as a polyline (left to right), extruded in depth and filled
// down to `bottom`.
struct TerrainStripDefinition {
    std::vector<glm::vec2> points;
    float bottom = -30.0f;
    float depth = 6.0f;
    std::string tag = "Ground";
};

enum class ObstacleShape { Box, Log, Spikes };

// Anything that kills the rider on contact (the wheels may ride over it).
struct ObstacleDefinition {
    ObstacleShape shape = ObstacleShape::Box;
    glm::vec2 position{0.0f};
    glm::vec2 size{1.0f};
    float rotation = 0.0f;  // degrees about depth
};

enum class DeathZoneLook { Water, Pit };

struct DeathZoneDefinition {
    glm::vec2 position{0.0f};  // centre
    glm::vec2 size{1.0f};
    DeathZoneLook look = DeathZoneLook::Pit;
};

struct CheckpointDefinition {
    std::string id;            // stable across loads of the scene
    glm::vec2 position{0.0f};  // foot of the gate
    float saveHeight = 1.0f;   // height of the respawn marker above the foot
};

struct FinishDefinition {
    glm::vec2 position{0.0f};  // foot of the gate
    glm::vec2 size{1.0f, 4.0f};
};

enum class PropKind { Tree, Palm, Rock, Bush, Fern };

// Decoration behind or in front of the track; no collider.
struct PropDefinition {
    PropKind kind = PropKind::Tree;
    glm::vec3 position{0.0f};
    float scale = 1.0f;
};

struct SkyDefinition {
    glm::vec3 top{0.25f, 0.55f, 0.9f};
    glm::vec3 horizon{0.75f, 0.88f, 0.95f};
    glm::vec3 bottom{0.45f, 0.6f, 0.45f};
};

// The times that win a medal, in seconds of level time (countdown minus time left).
struct MedalTimes {
    float gold = 0.0f;
    float silver = 0.0f;
    float bronze = 0.0f;
};

struct LevelDefinition {
    std::string file;    // where it came from, for messages
    std::string name;    // shown in the scene tree
    std::string theme;   // look of ground and props ("jungle", ...)
    LevelAudioType music = LevelAudioType::Jungle_birds;
    float countdown = 60.0f;
    std::optional<MedalTimes> medals;
    glm::vec3 startPosition{0.0f};
    float startRotation = 0.0f;  // degrees about depth
    SkyDefinition sky;
    std::vector<TerrainStripDefinition> ground;
    std::vector<ObstacleDefinition> obstacles;
    std::vector<DeathZoneDefinition> deathZones;
    std::vector<CheckpointDefinition> checkpoints;
    FinishDefinition finish;
    std::vector<glm::vec3> fireworks;
    std::vector<PropDefinition> props;
    std::vector<PlatformDefinition> platforms;
};

}  // namespace game
