#include "game/level/LevelLooks.h"

#include <cmath>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/TextureRegistry.h"

namespace game {

namespace {

using engine::Material;

struct ThemeColours {
    engine::GroundBody body;
    engine::GroundTop top;
    glm::vec3 tint, leaves, rock, water, hillNear, hillFar;
};

ThemeLook MakeLook(const ThemeColours& c, bool textured) {
    auto [body, top, tint, leaves, rock, water, hillNear, hillFar] = c;
    ThemeLook look;
    // The ground's textures are painted noise, the dearest part of a level's load; a level that
    // nothing draws keeps the colours and goes without them.
    engine::TextureId soil = textured ? engine::ProceduralTextures::BodyTexture(body) : engine::TextureRegistry::White;
    engine::TextureId surface = textured ? engine::ProceduralTextures::TopTexture(top) : engine::TextureRegistry::White;
    look.ground = Material::Lit("Ground", glm::vec4(tint, 1.0f), soil);
    look.groundEdge = Material::Lit("Ground edge", glm::vec4(tint, 1.0f), soil);
    look.groundEdge->topTexture = surface;
    look.groundTop = Material::Lit("Ground top", glm::vec4(1.0f), surface);
    look.backdrop = Material::Lit("Backdrop", glm::vec4(1.0f));
    look.hillNear = hillNear;
    look.hillFar = hillFar;
    look.treeCrown = leaves;
    look.trunk = Material::Lit("Trunk", {0.40f, 0.27f, 0.16f, 1.0f});
    look.leaves = Material::Lit("Leaves", glm::vec4(leaves, 1.0f));
    look.rock = Material::Lit("Rock", glm::vec4(rock, 1.0f));
    look.wood = Material::Lit("Log", {0.48f, 0.32f, 0.18f, 1.0f});
    look.spikes = Material::Lit("Spikes", {0.62f, 0.64f, 0.68f, 1.0f});
    look.spikes->specular = 0.6f;
    look.water = Material::Lit("Water", glm::vec4(water, 0.85f));
    look.water->specular = 0.8f;
    look.pit = Material::Lit("Pit", {0.10f, 0.08f, 0.07f, 1.0f});
    look.pole = Material::Lit("Pole", {0.92f, 0.92f, 0.90f, 1.0f});
    look.flag = Material::Lit("Checkpoint flag", {1.0f, 0.55f, 0.10f, 1.0f});
    look.finish = Material::Unlit("Finish banner", {1.0f, 1.0f, 1.0f, 1.0f});
    return look;
}

}  // namespace

const ThemeLook& LevelLooks::For(const std::string& theme, bool textured) {
    using B = engine::GroundBody;
    using T = engine::GroundTop;
    static const std::map<std::string, ThemeColours> themes = {
        {"jungle", {B::Soil, T::Grass, {1.0f, 0.92f, 0.85f}, {0.16f, 0.55f, 0.20f}, {0.45f, 0.45f, 0.42f},
                    {0.15f, 0.45f, 0.55f}, {0.18f, 0.42f, 0.16f}, {0.28f, 0.42f, 0.45f}}},
        {"lake", {B::Rock, T::Grass, {1.0f, 1.0f, 1.0f}, {0.22f, 0.52f, 0.30f}, {0.52f, 0.54f, 0.56f},
                  {0.20f, 0.45f, 0.75f}, {0.24f, 0.44f, 0.26f}, {0.32f, 0.42f, 0.58f}}},
        {"snow", {B::Snow, T::Ice, {1.0f, 1.0f, 1.0f}, {0.20f, 0.38f, 0.30f}, {0.55f, 0.58f, 0.62f},
                  {0.45f, 0.65f, 0.85f}, {0.80f, 0.84f, 0.90f}, {0.60f, 0.66f, 0.76f}}},
        {"meadow", {B::Soil, T::Grass, {1.0f, 1.0f, 1.0f}, {0.35f, 0.62f, 0.22f}, {0.55f, 0.52f, 0.48f},
                    {0.20f, 0.50f, 0.70f}, {0.34f, 0.56f, 0.22f}, {0.36f, 0.48f, 0.60f}}},
        {"dusk", {B::Rock, T::Sand, {0.85f, 0.75f, 0.75f}, {0.25f, 0.30f, 0.20f}, {0.38f, 0.34f, 0.36f},
                  {0.25f, 0.25f, 0.45f}, {0.28f, 0.22f, 0.26f}, {0.40f, 0.28f, 0.36f}}},
    };
    // Made on first use, each theme once: the textures need the texture registry of the running
    // process.
    static std::map<std::pair<std::string, bool>, ThemeLook> looks;
    std::string name = themes.count(theme) ? theme : "jungle";
    auto key = std::make_pair(name, textured);
    auto it = looks.find(key);
    if (it == looks.end()) it = looks.emplace(key, MakeLook(themes.at(name), textured)).first;
    return it->second;
}

// The colours belong to the level and not to its theme, so nothing is kept here between calls.
std::shared_ptr<engine::Material> LevelLooks::Sky(const SkyDefinition& sky) {
    return Material::Sky("Sky", sky.top, sky.horizon, sky.bottom);
}

// The pose is relative to `parent`, so moving or turning the parent carries the mesh along. The
// new object is returned so that the caller can add further components to it.
engine::SceneObject& LevelLooks::AddMesh(engine::Transform& parent, const char* name,
                                         std::shared_ptr<const engine::Mesh> mesh,
                                         std::shared_ptr<engine::Material> material, glm::vec3 position,
                                         glm::vec3 eulerDegrees) {
    auto& object = engine::SceneObject::Create(name, &parent);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalEulerAngles(eulerDegrees);
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

// Meshes are shared: every palm of every level draws the same trunk.
template <class Key, class Make>
static std::shared_ptr<const engine::Mesh> Cached(std::map<Key, std::shared_ptr<const engine::Mesh>>& cache,
                                                  const Key& key, Make make) {
    // make() runs only on a miss. Keys compare floats exactly, so radii of 0.7 and 0.7001 give two
    // meshes; sizes that vary freely would keep adding entries. Meshes are stored as const because
    // one user's change would show up everywhere.
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto mesh = std::make_shared<const engine::Mesh>(make());
    cache.emplace(key, mesh);
    return mesh;
}

std::shared_ptr<const engine::Mesh> LevelLooks::Box(glm::vec3 size) {
    static std::map<std::tuple<float, float, float>, std::shared_ptr<const engine::Mesh>> cache;
    return Cached(cache, std::make_tuple(size.x, size.y, size.z), [&] { return engine::MeshShapes::Box(size); });
}

std::shared_ptr<const engine::Mesh> LevelLooks::Cylinder(float radius, float height) {
    static std::map<std::pair<float, float>, std::shared_ptr<const engine::Mesh>> cache;
    // The 16 is not part of the key. If it became a parameter it would have to join the key, or
    // the first mesh made would serve all values.
    return Cached(cache, std::make_pair(radius, height), [&] { return engine::MeshShapes::Cylinder(radius, height, 16); });
}

std::shared_ptr<const engine::Mesh> LevelLooks::Cone(float radius, float height) {
    // A separate cache from Cylinder's, although the key type is the same: in a common one, a cone
    // and a cylinder of equal radius and height would be taken for each other.
    static std::map<std::pair<float, float>, std::shared_ptr<const engine::Mesh>> cache;
    return Cached(cache, std::make_pair(radius, height), [&] {
        engine::Mesh mesh = engine::MeshShapes::Cone(radius, height, 7);
        // Done on the local mesh before it enters the cache, since a cached mesh can't be altered.
        engine::MeshShapes::Facet(mesh);
        return mesh;
    });
}

std::shared_ptr<const engine::Mesh> LevelLooks::Sphere(float radius) {
    static std::map<float, std::shared_ptr<const engine::Mesh>> cache;
    return Cached(cache, radius, [&] { return engine::MeshShapes::Sphere(radius, 8, 5, true); });
}

namespace {

// Turns the part about its own origin first and then moves it. The other order would swing the
// offset around as well.
glm::mat4 Pose(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(engine::Transform::EulerToQuat(eulerDegrees));
}

struct PropColours {
    glm::vec4 trunk, leaves, rock;
};

void AppendProp(engine::Mesh& out, const PropDefinition& prop, const PropColours& colours) {
    glm::mat4 base = glm::translate(glm::mat4(1.0f), prop.position) * glm::scale(glm::mat4(1.0f), glm::vec3(prop.scale));
    const glm::vec4 trunk = colours.trunk, leaves = colours.leaves, rock = colours.rock;
    auto add = [&](const std::shared_ptr<const engine::Mesh>& mesh, glm::vec4 colour, glm::mat4 local) {
        out.Append(*mesh, base * local, colour);
    };
    switch (prop.kind) {
        case PropKind::Tree:
            add(LevelLooks::Cylinder(0.18f, 2.4f), trunk, Pose({0, 1.2f, 0}));
            add(LevelLooks::Cone(1.3f, 3.2f), leaves, Pose({0, 2.0f, 0}));
            break;
        case PropKind::Palm:
            add(LevelLooks::Cylinder(0.14f, 4.0f), trunk, Pose({0, 2.0f, 0}, {0, 0, -6}));
            for (int i = 0; i < 5; ++i) add(LevelLooks::Box({2.2f, 0.08f, 0.5f}), leaves, Pose({0.2f, 4.0f, 0}, {0, i * 72.0f, -25.0f}));
            break;
        case PropKind::Rock:
            add(LevelLooks::Sphere(0.7f), rock, Pose({0, 0.3f, 0}));
            break;
        case PropKind::Bush:
            add(LevelLooks::Sphere(0.8f), leaves, Pose({0, 0.4f, 0}));
            add(LevelLooks::Sphere(0.6f), leaves, Pose({0.7f, 0.3f, 0.2f}));
            break;
        case PropKind::Fern:
            for (int i = 0; i < 4; ++i) add(LevelLooks::Box({1.2f, 0.05f, 0.25f}), leaves, Pose({0, 0.3f, 0}, {0, i * 45.0f, 30.0f}));
            break;
    }
}

}  // namespace

void LevelLooks::BuildProps(engine::Transform& parent, const std::vector<PropDefinition>& props, const ThemeLook& look) {
    if (props.empty()) return;
    // One mesh per stretch of track, so the renderer still skips the stretches out of view.
    constexpr float kStretch = 40.0f;
    const PropColours colours{look.trunk->color(), look.leaves->color(), look.rock->color()};
    std::map<int, std::vector<PropDefinition>> stretches;
    for (const auto& prop : props) stretches[static_cast<int>(std::floor(prop.position.x / kStretch))].push_back(prop);
    auto painted = Material::Lit("Props", glm::vec4(1.0f));
    auto& group = engine::SceneObject::Create("Props", &parent);
    for (auto& [stretch, inStretch] : stretches) {
        auto make = [colours, inStretch = std::move(inStretch)](engine::Mesh& out) {
            for (const auto& prop : inStretch) AppendProp(out, prop, colours);
        };
        auto mesh = std::make_shared<engine::Mesh>();
        make(*mesh);
        // Drawn from GL alone once uploaded (a stretch too big to go into the renderer's batch).
        mesh->KeepOnlyOnGpu(std::move(make));
        engine::SceneObject::Create("Stretch " + std::to_string(stretch), &group.transform())
            .AddComponent<engine::MeshRenderer>(std::move(mesh), painted);
    }
}

}  // namespace game
