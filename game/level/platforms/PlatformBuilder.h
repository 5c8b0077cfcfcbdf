#pragma once
// Turns a level's platforms into scene objects: an animated deck (a moving collider) the bike rides on, a
// trigger over its surface, the marker the bike's shift copies, and the platform's component.
namespace engine {
class Transform;
}

namespace game {

struct LevelDefinition;
struct ThemeLook;
struct PlatformDefinition;

class PlatformBuilder {
public:
    static void Build(engine::Transform& levelRoot, const LevelDefinition& level, const ThemeLook& look);
    static engine::Transform& BuildOne(engine::Transform& parent, const PlatformDefinition& platform,
                                       const ThemeLook& look);
};

}  // namespace game
