#include "game/level/LevelBuilder.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/TerrainStripCollider.h"
#include "engine/render/Backdrop.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TerrainStrip.h"
#include "game/infrastructure/UniqueId.h"
#include "game/level/LevelAssetCache.h"
#include "game/level/LevelLooks.h"
#include "game/level/platforms/PlatformBuilder.h"
#include "game/riding/Checkpoint.h"
#include "game/riding/CheckpointHolder.h"
#include "game/level/DeadTrigger.h"
#include "game/riding/PlayerTriggerReporter.h"

namespace game {

namespace {

using engine::SceneObject;
using engine::Transform;

// Triggers and level colliders reach this far either side of the track.
constexpr float kTrackDepth = 4.0f;
// The visible ground stops this close in front of the riding lane. The follow camera stands in
// front of the lane (2 m out in the death view), so a face further out would come between the
// camera and the rider, and a deep top would fill the riding view with grass instead of track.
constexpr float kGroundFrontZ = -1.5f;

// Pads to two digits: 3 gives "Level 03" and 12 gives "Level 12". snprintf cuts a longer name to
// fit the buffer.
std::string RootName(int index) {
    char name[16];
    std::snprintf(name, sizeof name, "Level %02d", index);
    return name;
}

SceneObject& Group(Transform& root, const char* name) { return SceneObject::Create(name, &root); }

// A ground part keeps its geometry in GL only: the strip is built again should it be needed.
void AddPart(Transform& parent, const char* name, engine::Mesh mesh, std::shared_ptr<engine::Material> material,
             std::shared_ptr<const engine::TerrainStripSettings> source, engine::Mesh engine::TerrainMeshes::* which) {
    auto part = std::make_shared<engine::Mesh>(std::move(mesh));
    part->KeepOnlyOnGpu([source, which](engine::Mesh& out) { out = engine::TerrainStrip::BuildParts(*source).*which; });
    SceneObject::Create(name, &parent).AddComponent<engine::MeshRenderer>(std::move(part), std::move(material));
}

void BuildGround(Transform& root, const LevelDefinition& level, const ThemeLook& look, bool scenery) {
    auto& group = Group(root, "Ground");
    int i = 0;
    for (const auto& strip : level.ground) {
        auto& ground = SceneObject::Create("Ground " + std::to_string(i++), &group.transform());
        ground.SetTag("Ground");
        auto& collider = ground.AddComponent<engine::TerrainStripCollider>();
        collider.SetDepth(strip.depth);
        collider.SetPoints(strip.points);
        if (!scenery) continue;
        engine::TerrainStripSettings mesh;
        mesh.points = strip.points;
        mesh.frontZ = std::max(-strip.depth / 2.0f, kGroundFrontZ);
        mesh.backZ = strip.depth / 2.0f + 3.0f;
        float top = strip.points.front().y;
        for (const auto& p : strip.points) top = std::min(top, p.y);
        mesh.depthBelow = std::max(2.0f, top - strip.bottom);
        engine::TerrainMeshes parts = engine::TerrainStrip::BuildParts(mesh);
        auto source = std::make_shared<const engine::TerrainStripSettings>(std::move(mesh));
        AddPart(ground.transform(), "Body", std::move(parts.body), look.ground, source, &engine::TerrainMeshes::body);
        AddPart(ground.transform(), "Edge", std::move(parts.edge), look.groundEdge, source, &engine::TerrainMeshes::edge);
        AddPart(ground.transform(), "Surface", std::move(parts.surface), look.groundTop, source,
                &engine::TerrainMeshes::surface);
    }
}

// Hills, trees and rocks in layers behind the track, for the parallax.
void BuildBackdrop(Transform& root, const LevelDefinition& level, const ThemeLook& look, int index) {
    engine::BackdropSettings settings;
    settings.xMin = level.startPosition.x - 40.0f;
    settings.xMax = level.finish.position.x + 60.0f;
    settings.baseY = -3.0f;
    settings.seed = 3 + static_cast<uint32_t>(index);
    settings.palette.hillNear = look.hillNear;
    settings.palette.hillFar = look.hillFar;
    settings.palette.treeCrown = look.treeCrown;
    // The scenery is the same on every load of the scene: its meshes are made once.
    LevelAssetCache::BackdropKey key{settings.seed, settings.xMin, settings.xMax};
    auto* layers = LevelAssetCache::Backdrop(key);
    if (!layers) {
        std::vector<LevelAssetCache::BackdropLayer> made;
        auto source = std::make_shared<const engine::BackdropSettings>(settings);
        for (engine::BackdropLayer& layer : engine::Backdrop::Build(settings)) {
            // Drawn from GL alone once uploaded; the scenery is built again should it be needed.
            auto mesh = std::make_shared<engine::Mesh>(std::move(layer.mesh));
            mesh->KeepOnlyOnGpu([source, index = made.size()](engine::Mesh& out) {
                out = std::move(engine::Backdrop::Build(*source).at(index).mesh);
            });
            made.push_back({std::move(mesh), std::move(layer.hiddenBehind)});
        }
        layers = &LevelAssetCache::StoreBackdrop(key, std::move(made));
    }
    // Each layer leaves out what the layers in front of it hide.
    auto& group = Group(root, "Backdrop");
    for (const auto& layer : *layers)
        SceneObject::Create("Layer", &group.transform())
            .AddComponent<engine::MeshRenderer>(layer.mesh, look.backdrop)
            .SetHiddenBehind(layer.hiddenBehind);
}

void BuildObstacles(Transform& root, const LevelDefinition& level, const ThemeLook& look) {
    auto& group = Group(root, "Obstacles");
    for (const auto& o : level.obstacles) {
        auto& obstacle = SceneObject::Create("Obstacle", &group.transform());
        obstacle.transform().SetLocalPosition({o.position, 0.0f});
        obstacle.transform().SetLocalEulerAngles({0.0f, 0.0f, o.rotation});
        Transform& at = obstacle.transform();
        switch (o.shape) {
            case ObstacleShape::Box: {
                // Collider and mesh take the same size, 2 deep, so the rider hits what is seen.
                obstacle.AddComponent<engine::BoxCollider>().SetSize({o.size, kTrackDepth / 2});
                LevelLooks::AddMesh(at, "Rock", LevelLooks::Box({o.size, kTrackDepth / 2}), look.rock, {});
                break;
            }
            case ObstacleShape::Log: {
                auto& collider = obstacle.AddComponent<engine::CylinderCollider>();
                collider.SetDirection(2);
                // A log is round, so only size.x counts, as its diameter; size.y is not used.
                collider.SetRadius(o.size.x / 2);
                collider.SetHeight(kTrackDepth / 2);
                // The cylinder mesh stands upright, so a quarter turn about x lays it across the
                // track.
                LevelLooks::AddMesh(at, "Log", LevelLooks::Cylinder(o.size.x / 2, kTrackDepth / 2), look.wood, {},
                                    {90.0f, 0.0f, 0.0f});
                break;
            }
            case ObstacleShape::Spikes: {
                // One box covers the whole row, so the gaps between spikes count as contact too.
                obstacle.AddComponent<engine::BoxCollider>().SetSize({o.size, kTrackDepth / 2});
                // About one spike per 0.35 of width, but at least two. A width of 2 gives 5
                // spikes, each centred in its own 0.4 slot: x = -0.8, -0.4, 0, 0.4 and 0.8. They
                // start at the lower edge of the box.
                int count = std::max(2, static_cast<int>(o.size.x / 0.35f));
                for (int i = 0; i < count; ++i) {
                    float x = -o.size.x / 2 + (i + 0.5f) * o.size.x / count;
                    LevelLooks::AddMesh(at, "Spike", LevelLooks::Cone(0.16f, o.size.y), look.spikes,
                                        {x, -o.size.y / 2, 0.0f});
                }
                break;
            }
        }
    }
}

void BuildDeathZones(Transform& root, const LevelDefinition& level, const ThemeLook& look) {
    auto& group = Group(root, "DeathZones");
    for (const auto& d : level.deathZones) {
        // The look changes only the name and the water mesh; water and pit share the same trigger
        // and components.
        auto& zone = SceneObject::Create(d.look == DeathZoneLook::Water ? "Water" : "Pit", &group.transform());
        zone.transform().SetLocalPosition({d.position, 0.0f});
        auto& trigger = zone.AddComponent<engine::BoxCollider>();
        trigger.SetSize({d.size, kTrackDepth * 2});
        trigger.SetIsTrigger(true);
        zone.AddComponent<PlayerTriggerReporter>();
        zone.AddComponent<DeadTrigger>();
        // Water fills the hole up to just under the trigger's top; a pit is dark below the ground.
        // Its front lines up with the ground's front face.
        if (d.look == DeathZoneLook::Water) {
            // The depth is 5 - (-1.5) = 6.5 and the centre z is -1.5 + 3.25 = 1.75, so the water
            // spans -1.5 to 5. Lowering it by 0.1 puts the trigger's top just above the visible
            // surface.
            constexpr float kWaterBackZ = 5.0f;
            constexpr float kWaterDepth = kWaterBackZ - kGroundFrontZ;
            LevelLooks::AddMesh(zone.transform(), "Surface", LevelLooks::Box({d.size.x, d.size.y, kWaterDepth}),
                                look.water, {0.0f, -0.1f, kGroundFrontZ + kWaterDepth / 2.0f});
        }
    }
}

void BuildCheckpoints(Transform& root, const LevelDefinition& level, const ThemeLook& look, CheckpointHolder& holder) {
    auto& group = Group(root, "Checkpoints");
    // Fetched once, so all gates share one clip.
    auto chime = LevelAssetCache::Clip("audio/checkpoint");
    int i = 0;
    for (const auto& c : level.checkpoints) {
        auto& gate = SceneObject::Create("Checkpoint " + std::to_string(i++), &group.transform());
        gate.SetTag("Checkpoint");
        gate.transform().SetLocalPosition({c.position, 0.0f});
        // The respawn height marker must be the first child.
        auto& save = SceneObject::Create("SavePoint", &gate.transform());
        // Measured from the gate: a gate at y 2 with a saveHeight of 1 puts the marker at 3.
        save.transform().SetLocalPosition({0.0f, c.saveHeight, 0.0f});
        auto& trigger = gate.AddComponent<engine::BoxCollider>();
        trigger.SetIsTrigger(true);
        // Centred at 3 with a height of 6, the trigger reaches from the gate's position to 6 above
        // it, so a rider in mid-jump still passes through it.
        trigger.SetCenter({0.0f, 3.0f, 0.0f});
        trigger.SetSize({1.0f, 6.0f, kTrackDepth});
        gate.AddComponent<UniqueId>(c.id);
        auto& sound = gate.AddComponent<engine::AudioSource>();
        // Keeps the chime from sounding as soon as the level is switched on.
        sound.SetPlayOnAwake(false);
        sound.SetClip(chime);
        // The pole is 3.2 high and centred at 1.6, so it stands on the gate's position; z 1.2 puts
        // it behind the riding lane. The flag is 0.9 wide and centred at 0.48, so it starts at
        // 0.03, inside the pole's radius of 0.06.
        LevelLooks::AddMesh(gate.transform(), "Pole", LevelLooks::Cylinder(0.06f, 3.2f), look.pole, {0.0f, 1.6f, 1.2f});
        auto& flag = LevelLooks::AddMesh(gate.transform(), "Flag", LevelLooks::Box({0.9f, 0.55f, 0.04f}), look.flag,
                                         {0.48f, 2.9f, 1.2f});
        auto& checkpoint = gate.AddComponent<Checkpoint>();
        // The checkpoint gets the flag's renderer, so the flag must exist by now. The holder lists
        // checkpoints in the order of the level definition.
        checkpoint.objectToChangeColor.Reset(flag.GetComponent<engine::MeshRenderer>());
        holder.mCheckpoints.emplace_back(&checkpoint);
    }
}

void BuildFinish(Transform& root, const LevelDefinition& level, const ThemeLook& look, BuiltLevel& built) {
    const FinishDefinition& f = level.finish;
    auto& finish = SceneObject::Create("Finish", &root);
    finish.SetTag("Finish");
    finish.transform().SetLocalPosition({f.position, 0.0f});
    auto& trigger = finish.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    // Half the height as centre makes the trigger stand on the finish position instead of being
    // sunk halfway below it.
    trigger.SetCenter({0.0f, f.size.y / 2, 0.0f});
    trigger.SetSize({f.size, kTrackDepth});
    // The posts stand on either side of the lane, and the banner's depth of 3.2 spans exactly from
    // -1.6 to 1.6. Its centre is 0.35, half its height, below the post tops, so the upper edges
    // line up.
    for (float z : {-1.6f, 1.6f})
        LevelLooks::AddMesh(finish.transform(), "Post", LevelLooks::Cylinder(0.1f, f.size.y), look.pole,
                            {0.0f, f.size.y / 2, z});
    LevelLooks::AddMesh(finish.transform(), "Banner", LevelLooks::Box({0.1f, 0.7f, 3.2f}), look.finish,
                        {0.0f, f.size.y - 0.35f, 0.0f});

    auto& group = Group(root, "Fireworks");
    for (const auto& at : level.fireworks) {
        auto& firework = SceneObject::Create("Firework", &group.transform());
        firework.transform().SetLocalPosition(at);
        engine::ParticleSettings settings = engine::ParticlePresets::Fireworks();
        // Play on start goes with the inactive object below: switching the object on is what sets
        // the firework off.
        settings.playOnStart = true;
        firework.AddComponent<engine::ParticleSystem>(settings);
        firework.SetActive(false);
        built.fireworks.Fireworks.emplace_back(&firework);
    }
}

}  // namespace

BuiltLevel LevelBuilder::Build(int index, const LevelDefinition& level, LevelBuildOptions options) {
    BuiltLevel built;
    auto& root = SceneObject::Create(RootName(index));
    built.root = &root;
    auto& holder = root.AddComponent<CheckpointHolder>();
    const ThemeLook& look = LevelLooks::For(level.theme, options.scenery);

    auto& start = SceneObject::Create("Start", &root.transform());
    start.transform().SetLocalPosition(level.startPosition);
    start.transform().SetLocalEulerAngles({0.0f, 0.0f, level.startRotation});
    built.start = &start;

    BuildGround(root.transform(), level, look, options.scenery);
    BuildObstacles(root.transform(), level, look);
    BuildDeathZones(root.transform(), level, look);
    BuildCheckpoints(root.transform(), level, look, holder);
    BuildFinish(root.transform(), level, look, built);
    PlatformBuilder::Build(root.transform(), level, look);
    if (options.scenery) {
        BuildBackdrop(root.transform(), level, look, index);
        LevelLooks::BuildProps(root.transform(), level.props, look);
    }

    built.sky = LevelLooks::Sky(level.sky);
    root.SetActive(false);
    return built;
}

BuiltLevel LevelBuilder::BuildMissing(int index) {
    BuiltLevel built;
    auto& root = SceneObject::Create(RootName(index) + " (not loaded)");
    // Left empty, but present, so code that looks for the holder on a level root finds one here
    // too.
    root.AddComponent<CheckpointHolder>();
    built.root = &root;
    // No start point: the spawn logs and does not happen, and the countdown ends the attempt.
    built.sky = LevelLooks::Sky(SkyDefinition{});
    root.SetActive(false);
    return built;
}

}  // namespace game
