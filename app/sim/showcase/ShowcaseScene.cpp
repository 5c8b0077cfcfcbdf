#include "app/sim/showcase/ShowcaseScene.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Backdrop.h"
#include "engine/render/Camera.h"
#include "engine/render/DropShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureRegistry.h"
#include "engine/render/WorldQuadRenderer.h"
#include "game/riding/vehicles/ShowcaseBike.h"
#include "game/riding/vehicles/ShowcaseParts.h"
#include "app/sim/showcase/ShowcaseRide.h"

namespace engine::showcase {

using namespace game::showcase;
namespace {

constexpr float kTrackStart = -40.0f, kTrackEnd = 160.0f;
constexpr float kFinishX = 24.0f;

// Rolling ground with a kicker ramp and a few whoops.
std::vector<glm::vec2> TrackPoints() {
    std::vector<glm::vec2> points;
    for (float x = kTrackStart; x <= kTrackEnd; x += 0.5f) {
        float y = 1.2f * std::sin(x * 0.09f) + 0.5f * std::sin(x * 0.23f + 1.0f);
        if (x > 8.0f && x < 14.0f) y += (x - 8.0f) * 0.28f;                  // ramp up
        if (x >= 14.0f && x < 15.0f) y += 1.68f * (15.0f - x);                // lip
        if (x > 34.0f && x < 46.0f) y += 0.35f * std::sin((x - 34.0f) * 1.6f); // whoops
        points.push_back({x, y});
    }
    return points;
}

ImageData Checker(int cells, int cellSize, glm::u8vec3 a, glm::u8vec3 b) {
    int n = cells * cellSize;
    ImageData image{n, n, 4, std::vector<uint8_t>(size_t(n) * n * 4)};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            glm::u8vec3 c = ((x / cellSize + y / cellSize) % 2) ? a : b;
            uint8_t* p = &image.pixels[(size_t(y) * n + x) * 4];
            p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = 255;
        }
    return image;
}

void BuildGround(const std::vector<glm::vec2>& points, const ThemeLook& look) {
    TerrainStripSettings settings;
    settings.points = points;
    TerrainMeshes parts = TerrainStrip::BuildParts(settings);
    const TextureId soil = ProceduralTextures::BodyTexture(look.body);
    const TextureId grass = ProceduralTextures::TopTexture(look.top);
    auto edge = Material::Lit("Meadow Edge", glm::vec4(1.0f), soil);
    edge->topTexture = grass;
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetTag("Ground");
    ground.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(parts.body)),
                                      Material::Lit("Meadow Soil", glm::vec4(1.0f), soil));
    SceneObject& lip = SceneObject::Create("Ground Edge", &ground.transform());
    lip.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(parts.edge)), edge);
    SceneObject& surface = SceneObject::Create("Ground Surface", &ground.transform());
    surface.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(parts.surface)),
                                       Material::Lit("Meadow Grass", glm::vec4(1.0f), grass));
}

void BuildBackdrop(const ThemeLook& look) {
    BackdropSettings settings;
    settings.palette = look.palette;
    settings.xMin = kTrackStart;
    settings.xMax = kTrackEnd;
    settings.baseY = -3.0f;
    auto material = Material::Lit("Backdrop", glm::vec4(1.0f));
    for (BackdropLayer& layer : Backdrop::Build(settings)) {
        SceneObject& object = SceneObject::Create("Backdrop " + std::to_string(int(layer.depth)));
        object.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(layer.mesh)), material);
    }
}

void BuildFinish(const TerrainProfile& ground) {
    float y = ground.HeightAt(kFinishX);
    SceneObject& finish = SceneObject::Create("Finish");
    finish.SetTag("Finish");
    finish.transform().SetPosition({kFinishX, y, 0});
    auto post = std::make_shared<Mesh>(MeshShapes::Cylinder(0.09f, 3.4f, 12));
    auto white = Paint("Post", {0.95f, 0.95f, 0.95f}, 0.4f);
    AddPart(finish.transform(), "PostNear", post, white, {0, 1.7f, -1.2f});
    AddPart(finish.transform(), "PostFar", post, white, {0, 1.7f, 1.4f});
    auto banner = Material::Lit("Banner", glm::vec4(1.0f),
                                TextureRegistry::Create(Checker(8, 8, {20, 20, 24}, {245, 245, 245})));
    AddPart(finish.transform(), "Banner", std::make_shared<Mesh>(MeshShapes::Box({0.12f, 0.6f, 2.8f})), banner,
            {0, 3.2f, 0.1f});

    // A flag on the near post, drawn as world quads (the path 3D text takes).
    SceneObject& flag = SceneObject::Create("Flag", &finish.transform());
    flag.transform().SetLocalPosition({0.05f, 2.6f, -1.25f});
    auto& quads = flag.AddComponent<WorldQuadRenderer>();
    WorldQuad q;
    q.corners[0] = {0.0f, 0.7f, 0.0f};
    q.corners[1] = {1.1f, 0.6f, 0.0f};
    q.corners[2] = {1.1f, 0.0f, 0.0f};
    q.corners[3] = {0.0f, 0.1f, 0.0f};
    q.texture = TextureRegistry::Create(Checker(4, 8, {225, 40, 40}, {250, 250, 250}));
    quads.quads.quads.push_back(q);

    SceneObject& fireworks = SceneObject::Create("Fireworks", &finish.transform());
    fireworks.transform().SetLocalPosition({0.0f, 7.0f, 3.0f});
    ParticleSettings settings = ParticlePresets::Fireworks();
    settings.playOnStart = true;
    fireworks.AddComponent<ParticleSystem>(settings);
}

}  // namespace

ShowcaseScene BuildShowcaseScene(LookTheme theme) {
    const ThemeLook look = LookThemes::Get(theme);
    ShowcaseScene scene;
    const std::vector<glm::vec2> points = TrackPoints();
    scene.ground = std::make_shared<TerrainProfile>(points);

    LookThemes::Apply(theme);
    Runtime::Get().BeginBuild();
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Camera>();

    BuildGround(points, look);
    BuildBackdrop(look);
    BuildFinish(*scene.ground);

    ShowcaseBikeParts bike = BuildShowcaseBike();
    auto& shadow = bike.root->AddComponent<DropShadow>();
    shadow.ground = scene.ground;
    auto& dirt = bike.dirtEmitter->AddComponent<ParticleSystem>(ParticlePresets::Dirt(look.dirtColor));
    dirt.settings.playOnStart = true;
    auto& ride = bike.root->AddComponent<ShowcaseRide>();
    ride.ground = scene.ground;
    ride.rearWheel = &bike.rearWheel->transform();
    ride.frontWheel = &bike.frontWheel->transform();
    ride.camera = &cameraObject.transform();
    ride.startX = 14.0f;
    ride.endX = 60.0f;
    Runtime::Get().EndBuild();

    BuildShowcaseUIPanel();
    return scene;
}

}  // namespace engine::showcase
