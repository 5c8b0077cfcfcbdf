/*
 * Get is the single table of looks, and the other methods derive from it. Parse compares
 * lower-cased table names, Sky turns the three sky colours into a material, and Apply pushes sky,
 * light and ambient into the global RenderSettings. Ground textures, backdrop palette and dirt
 * colour are not applied here; a caller takes them from Get.
 */
#include "engine/render/LookTheme.h"

namespace engine {

ThemeLook LookThemes::Get(LookTheme theme) {
    // The palette starts with the BackdropPalette defaults, so a case needs to list only what
    // differs. body and top have no default in ThemeLook, so a new case must set both.
    ThemeLook t;
    switch (theme) {
        case LookTheme::Winter:
            t.name = "Winter";
            t.body = GroundBody::Snow;
            t.top = GroundTop::Ice;
            t.palette.hillNear = {0.82f, 0.87f, 0.94f};
            t.palette.hillFar = {0.55f, 0.63f, 0.78f};
            t.palette.treeCrown = {0.12f, 0.3f, 0.24f};
            t.palette.rock = {0.45f, 0.47f, 0.52f};
            t.skyTop = {0.28f, 0.45f, 0.72f};
            t.skyHorizon = {0.85f, 0.9f, 0.96f};
            t.skyBottom = {0.7f, 0.76f, 0.84f};
            // The direction need not have unit length (this one is 0.9 long), because MeshPass
            // normalises it before use.
            t.light = {{0.3f, -0.6f, 0.6f}, {0.95f, 0.97f, 1.0f}, 0.9f};
            t.ambient = {{0.62f, 0.68f, 0.8f}, {0.45f, 0.48f, 0.55f}};
            t.dirtColor = {0.88f, 0.92f, 0.98f};
            break;
        case LookTheme::Desert:
            t.name = "Desert";
            t.body = GroundBody::Rock;
            t.top = GroundTop::Sand;
            t.palette.hillNear = {0.78f, 0.58f, 0.38f};
            t.palette.hillFar = {0.72f, 0.6f, 0.55f};
            // At 0.15 trees per 10 m, the nearest layer gets about one tree in 67 m.
            t.palette.treeDensity = 0.15f;
            t.palette.treeCrown = {0.35f, 0.45f, 0.2f};
            t.palette.rockDensity = 1.2f;
            t.palette.rock = {0.62f, 0.45f, 0.32f};
            t.skyTop = {0.2f, 0.45f, 0.85f};
            t.skyHorizon = {0.95f, 0.88f, 0.75f};
            t.skyBottom = {0.8f, 0.7f, 0.55f};
            t.light = {{0.4f, -0.8f, 0.45f}, {1.0f, 0.95f, 0.82f}, 1.05f};
            t.ambient = {{0.6f, 0.6f, 0.65f}, {0.45f, 0.36f, 0.26f}};
            t.dirtColor = {0.8f, 0.66f, 0.42f};
            break;
        case LookTheme::Evening:
            t.name = "Evening";
            t.body = GroundBody::Soil;
            t.top = GroundTop::Grass;
            t.palette.hillNear = {0.2f, 0.3f, 0.2f};
            t.palette.hillFar = {0.35f, 0.3f, 0.45f};
            t.palette.treeCrown = {0.12f, 0.25f, 0.15f};
            t.skyTop = {0.15f, 0.2f, 0.45f};
            t.skyHorizon = {0.98f, 0.6f, 0.35f};
            t.skyBottom = {0.45f, 0.3f, 0.3f};
            t.light = {{0.6f, -0.35f, 0.55f}, {1.0f, 0.72f, 0.5f}, 1.0f};
            t.ambient = {{0.42f, 0.4f, 0.55f}, {0.3f, 0.22f, 0.2f}};
            t.dirtColor = {0.4f, 0.28f, 0.18f};
            break;
        // This look keeps the whole default palette and sets neither light nor ambient.
        case LookTheme::Meadow:
            t.name = "Meadow";
            t.body = GroundBody::Soil;
            t.top = GroundTop::Grass;
            t.skyTop = {0.2f, 0.45f, 0.86f};
            t.skyHorizon = {0.8f, 0.89f, 0.96f};
            t.skyBottom = {0.6f, 0.7f, 0.75f};
            t.dirtColor = {0.42f, 0.3f, 0.18f};
            break;
    }
    return t;
}

bool LookThemes::Parse(const std::string& name, LookTheme& out) {
    // A new theme must be added to this list too, or its name will not be recognised.
    for (LookTheme t : {LookTheme::Meadow, LookTheme::Winter, LookTheme::Desert, LookTheme::Evening}) {
        std::string n = Get(t).name;
        // This lowers the first letter by ASCII offset, so table names must begin with a capital A
        // to Z. "winter" matches, while "Winter" does not, and out stays untouched when nothing
        // matches.
        n[0] = static_cast<char>(n[0] - 'A' + 'a');
        if (n == name) {
            out = t;
            return true;
        }
    }
    return false;
}

std::shared_ptr<Material> LookThemes::Sky(LookTheme theme) {
    ThemeLook t = Get(theme);
    return Material::Sky(t.name + " Sky", t.skyTop, t.skyHorizon, t.skyBottom);
}

void LookThemes::Apply(LookTheme theme) {
    ThemeLook t = Get(theme);
    // The sky's horizon colour also serves as the fog colour in MeshPass, so replacing the sky
    // changes the fog.
    RenderSettings::SetSkybox(Sky(theme));
    RenderSettings::light() = t.light;
    RenderSettings::ambient() = t.ambient;
}

}  // namespace engine
