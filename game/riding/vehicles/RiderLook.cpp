#include "game/riding/vehicles/RiderLook.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshShapes.h"
#include "game/riding/vehicles/LookParts.h"

namespace game {
namespace {

using engine::MeshShapes;
using look::Paint;

// A limb's drawn capsule over its collider, a little fuller; returns the limb's far end.
glm::vec3 Sleeve(engine::SceneObject& part, const char* name, float extra, const std::shared_ptr<engine::Material>& paint) {
    auto* capsule = part.GetComponent<engine::CapsuleCollider>();
    float half = capsule ? 0.5f * capsule->height() - capsule->radius() : 0.1f;
    float radius = capsule ? capsule->radius() + extra : 0.05f;
    look::Tube(part.transform(), name, {-half, 0, 0}, {half, 0, 0}, radius, paint);
    return {half, 0, 0};
}

}  // namespace

void RiderLook::Dress(const VehicleLook& l, const RiderParts& r) {
    const bool premium = l.trim >= 6;
    auto jersey = Paint("Jersey", l.riderColour, 0.15f);
    auto trousers = Paint("Trousers", 0.45f * l.accentColour + glm::vec3(0.08f), 0.1f);
    auto helmet = Paint("Helmet", l.helmetColour, 0.5f + 0.05f * l.trim);
    auto visor = Paint("Visor", premium ? glm::vec3(0.55f, 0.4f, 0.1f) : glm::vec3(0.08f, 0.1f, 0.13f), 0.95f);
    auto boots = Paint("Boots", l.trim >= 4 ? glm::vec3(0.92f, 0.92f, 0.94f) : glm::vec3(0.3f, 0.2f, 0.12f), 0.35f);
    auto gloves = Paint("Gloves", l.trim >= 4 ? l.helmetColour : glm::vec3(0.15f, 0.15f, 0.15f), 0.2f);

    Sleeve(r.torso->gameObject(), "Jersey", 0.01f, jersey);
    if (l.trim >= 3) look::Box(r.torso->transform(), "Number", {0.2f, 0.03f, 0.3f}, Paint("Number", l.accentColour, 0.2f), {0.02f, -0.13f, 0}, 0);
    if (premium) look::Box(r.torso->transform(), "ChestGuard", {0.26f, 0.06f, 0.3f}, helmet, {0.12f, 0.11f, 0}, 0);
    look::Shape(r.hips->transform(), "Seat", MeshShapes::Sphere(0.14f, 12, 8), trousers, {});

    engine::Transform& head = r.head->transform();
    look::Shape(head, "Helmet", MeshShapes::Sphere(0.155f, 16, 10), helmet, {});
    look::Box(head, "Visor", {0.08f, 0.08f, 0.22f}, visor, {0.12f, 0.01f, 0}, 0);
    look::Box(head, "ChinGuard", {0.1f, 0.06f, 0.2f}, helmet, {0.12f, -0.08f, 0}, -20);
    if (l.frameShape != "sport" && l.frameShape != "chopper")
        look::Box(head, "Peak", {0.16f, 0.02f, 0.2f}, helmet, {0.1f, 0.15f, 0}, -12);
    if (l.trim >= 8) look::Box(head, "Stripe", {0.26f, 0.02f, 0.06f}, Paint("HelmetStripe", l.accentColour, 0.7f), {-0.01f, 0.15f, 0}, 8);

    for (auto* arm : {&r.upperArmLeft, &r.upperArmRight}) Sleeve(**arm, "Sleeve", 0.012f, jersey);
    for (auto* arm : {&r.lowerArmLeft, &r.lowerArmRight}) {
        glm::vec3 hand = Sleeve(**arm, "Sleeve", 0.01f, jersey);
        look::Shape((*arm)->transform(), "Glove", MeshShapes::Sphere(0.055f, 8, 6), gloves, hand);
    }
    for (auto* leg : {&r.upperLegLeft, &r.upperLegRight}) Sleeve(**leg, "Trousers", 0.01f, trousers);
    for (auto* leg : {&r.lowerLegLeft, &r.lowerLegRight}) {
        glm::vec3 foot = Sleeve(**leg, "Boot", 0.012f, boots);
        look::Box((*leg)->transform(), "Sole", {0.2f, 0.06f, 0.1f}, boots, foot + glm::vec3(0.02f, -0.02f, 0), 0);
    }
}

}  // namespace game
