#pragma once
// Turns a level's data into its scene objects under one root: ground, obstacles, death zones,
// checkpoints, the finish with its fireworks, the start point and the props.
#include <memory>

#include "game/level/FireworksHolder.h"
#include "game/level/LevelDefinition.h"

namespace engine {
class SceneObject;
class Material;
}  // namespace engine

namespace game {

struct BuiltLevel {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* start = nullptr;
    FireworksHolder fireworks;
    std::shared_ptr<engine::Material> sky;
};

// What a level is built with besides what plays: `scenery` adds what only draws (the ground's
// meshes and textures, the backdrop, the props). A run that nothing draws goes without it.
struct LevelBuildOptions {
    bool scenery = true;
};

class LevelBuilder {
public:
    // Builds level `index` from `level` (root named "Level NN"); the root starts inactive.
    static BuiltLevel Build(int index, const LevelDefinition& level, LevelBuildOptions options = {});
    // The root of a level that could not be loaded: empty, without a start point, so the scene
    // stays whole and indexes still line up.
    static BuiltLevel BuildMissing(int index);
};

}  // namespace game
