#pragma once
// The looks a level can take, each a matching set: ground textures, backdrop colours, sky and
// light. Levels pick one; the sky material goes to RenderSettings::SetSkybox when the level starts.
#include <memory>
#include <string>

#include "engine/render/Backdrop.h"
#include "engine/render/Material.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSettings.h"

namespace engine {

enum class LookTheme { Meadow, Winter, Desert, Evening };

struct ThemeLook {
    std::string name;
    GroundBody body;
    GroundTop top;
    BackdropPalette palette;
    glm::vec3 skyTop, skyHorizon, skyBottom;
    DirectionalLight light;
    AmbientLight ambient;
    glm::vec3 dirtColor;  // what the rear wheel kicks up
};

class LookThemes {
public:
    static ThemeLook Get(LookTheme theme);
    // "meadow", "winter", "desert", "evening"; false for anything else.
    static bool Parse(const std::string& name, LookTheme& out);
    static std::shared_ptr<Material> Sky(LookTheme theme);
    // Sets the sky, light and ambient of RenderSettings.
    static void Apply(LookTheme theme);
};

}  // namespace engine
