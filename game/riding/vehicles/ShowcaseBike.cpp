#include "game/riding/vehicles/ShowcaseBike.h"

#include "engine/render/MeshShapes.h"
#include "game/riding/vehicles/ShowcaseParts.h"

namespace game::showcase {

using namespace engine;
namespace {

constexpr float kHalfWheelbase = 0.72f;

SceneObject& BuildWheel(Transform& bike, const char* name, float x, const std::shared_ptr<Material>& tyre,
                        const std::shared_ptr<Material>& rim, const std::shared_ptr<Material>& hub) {
    const float r = kShowcaseWheelRadius;
    SceneObject& wheel = AddPart(bike, name, nullptr, nullptr, {x, r, 0});
    // Cylinders stand on +y; turned 90 degrees about x their axis runs across the track.
    AddPart(wheel.transform(), "Tyre", std::make_shared<Mesh>(MeshShapes::Cylinder(r, 0.15f, 28)), tyre, {}, {90, 0, 0});
    AddPart(wheel.transform(), "Rim", std::make_shared<Mesh>(MeshShapes::Cylinder(r * 0.74f, 0.16f, 24)), rim, {}, {90, 0, 0});
    AddPart(wheel.transform(), "Hub", std::make_shared<Mesh>(MeshShapes::Cylinder(0.07f, 0.24f, 12)), hub, {}, {90, 0, 0});
    auto spoke = std::make_shared<Mesh>(MeshShapes::Box({r * 1.42f, 0.025f, 0.17f}));
    for (int i = 0; i < 4; ++i) AddPart(wheel.transform(), "Spoke", spoke, hub, {0, 0, 0}, {0, 0, i * 45.0f});
    return wheel;
}

void BuildRider(Transform& bike) {
    auto jersey = Paint("Jersey", {0.12f, 0.36f, 0.85f}, 0.1f);
    auto pants = Paint("Pants", {0.12f, 0.12f, 0.16f}, 0.1f);
    auto boots = Paint("Boots", {0.9f, 0.9f, 0.92f}, 0.4f);
    auto helmet = Paint("Helmet", {0.98f, 0.82f, 0.1f}, 0.7f);
    auto visor = Paint("Visor", {0.08f, 0.1f, 0.14f}, 0.9f);
    SceneObject& rider = AddPart(bike, "Rider", nullptr, nullptr, {0, 0, 0});
    Transform& r = rider.transform();
    const glm::vec3 hip(-0.28f, 1.1f, 0.0f), shoulder(0.02f, 1.58f, 0.0f), bar(0.44f, 1.2f, 0.0f);
    AddLimb(r, "Torso", hip, shoulder, 0.16f, jersey);
    AddPart(r, "Head", std::make_shared<Mesh>(MeshShapes::Sphere(0.16f, 18, 10)), helmet, shoulder + glm::vec3(0.1f, 0.24f, 0));
    AddPart(r, "Visor", std::make_shared<Mesh>(MeshShapes::Box({0.1f, 0.08f, 0.24f})), visor, shoulder + glm::vec3(0.22f, 0.25f, 0));
    for (float side : {-0.16f, 0.16f}) {
        glm::vec3 z(0, 0, side);
        glm::vec3 elbow(0.28f, 1.34f, side * 1.2f), knee(0.12f, 0.98f, side * 1.1f), foot(-0.08f, 0.5f, side * 1.3f);
        AddLimb(r, "UpperArm", shoulder + z, elbow, 0.06f, jersey);
        AddLimb(r, "Forearm", elbow, bar + z * 1.4f, 0.055f, jersey);
        AddLimb(r, "Thigh", hip + z * 0.8f, knee, 0.085f, pants);
        AddLimb(r, "Shin", knee, foot, 0.07f, boots);
    }
}

}  // namespace

ShowcaseBikeParts BuildShowcaseBike(Transform* parent) {
    ShowcaseBikeParts parts;
    SceneObject& bike = SceneObject::Create("Bike", parent);
    Transform& b = bike.transform();
    parts.root = &bike;

    auto plastic = Paint("Plastic", {0.93f, 0.36f, 0.08f}, 0.6f);
    auto dark = Paint("Dark", {0.12f, 0.12f, 0.13f}, 0.3f);
    auto metal = Paint("Metal", {0.72f, 0.74f, 0.78f}, 0.9f);
    auto tyre = Paint("Tyre", {0.07f, 0.07f, 0.07f}, 0.05f);
    auto seat = Paint("Seat", {0.05f, 0.05f, 0.06f}, 0.2f);

    parts.rearWheel = &BuildWheel(b, "RearWheel", -kHalfWheelbase, tyre, metal, dark);
    parts.frontWheel = &BuildWheel(b, "FrontWheel", kHalfWheelbase, tyre, metal, dark);

    AddPart(b, "Tank", std::make_shared<Mesh>(MeshShapes::Box({0.56f, 0.22f, 0.28f})), plastic, {0.12f, 0.95f, 0}, {0, 0, -6});
    AddPart(b, "Seat", std::make_shared<Mesh>(MeshShapes::Box({0.72f, 0.08f, 0.22f})), seat, {-0.34f, 1.02f, 0}, {0, 0, 4});
    AddPart(b, "RearFender", std::make_shared<Mesh>(MeshShapes::Box({0.62f, 0.05f, 0.2f})), plastic, {-0.78f, 0.93f, 0}, {0, 0, 14});
    AddPart(b, "FrontFender", std::make_shared<Mesh>(MeshShapes::Box({0.42f, 0.04f, 0.18f})), plastic, {0.8f, 0.82f, 0}, {0, 0, -8});
    AddPart(b, "NumberPlate", std::make_shared<Mesh>(MeshShapes::Box({0.06f, 0.24f, 0.26f})), Paint("Plate", {0.95f, 0.95f, 0.9f}), {0.5f, 1.06f, 0}, {0, 0, -20});
    AddPart(b, "Engine", std::make_shared<Mesh>(MeshShapes::Box({0.36f, 0.3f, 0.22f})), dark, {0.02f, 0.55f, 0});
    AddPart(b, "Cylinder", std::make_shared<Mesh>(MeshShapes::Box({0.16f, 0.2f, 0.18f})), metal, {0.14f, 0.74f, 0}, {0, 0, -20});
    AddLimb(b, "DownTube", {0.38f, 0.96f, 0}, {0.12f, 0.45f, 0}, 0.035f, metal);
    AddLimb(b, "SwingArm", {-0.06f, 0.5f, 0.09f}, {-kHalfWheelbase, kShowcaseWheelRadius, 0.09f}, 0.035f, metal);
    AddLimb(b, "Shock", {-0.2f, 0.95f, 0}, {-0.34f, 0.48f, 0}, 0.03f, Paint("Spring", {0.95f, 0.75f, 0.1f}));
    for (float side : {-0.1f, 0.1f})
        AddLimb(b, "Fork", {0.46f, 1.12f, side}, {kHalfWheelbase, kShowcaseWheelRadius, side}, 0.032f, metal);
    AddPart(b, "Handlebar", std::make_shared<Mesh>(MeshShapes::Cylinder(0.02f, 0.62f, 8)), dark, {0.44f, 1.2f, 0}, {90, 0, 0});
    AddPart(b, "Exhaust", std::make_shared<Mesh>(MeshShapes::Cylinder(0.05f, 0.5f, 10)), metal, {-0.5f, 0.76f, 0.15f}, {0, 0, 78});
    BuildRider(b);

    parts.dirtEmitter = &AddPart(b, "DirtEmitter", nullptr, nullptr, {-kHalfWheelbase - 0.25f, 0.05f, 0});
    return parts;
}

}  // namespace game::showcase
