/*
 * Dresses the finished physics bodies with simple coloured shapes, each a child of the body it
 * must move with. One palette is made from the bike's look data and then shared by the frame, the
 * forks and both wheels. The frame shape picks proportions and front-end pieces, while the trim
 * level adds parts and richer materials at fixed thresholds. Mount points arrive in the root's
 * space and are converted to each part's own space before anything is placed on them.
 */
#include "game/riding/vehicles/BikeLook.h"

#include <memory>

#include "engine/render/MeshShapes.h"
#include "game/riding/vehicles/LookParts.h"

namespace game {
namespace {

using engine::Material;
using engine::MeshShapes;
using look::Paint;
using Paints = std::shared_ptr<Material>;

// The materials are shared pointers, so changing one changes every shape painted with it. At
// middle trims, rim and accent are the same material.
struct Palette {
    Paints body, accent, metal, dark, tyre, seat, rim, chrome, light;
};

Palette MakePalette(const VehicleLook& l) {
    // Trim 0 gives 0.3 and trim 9 gives 0.84.
    float shine = 0.3f + 0.06f * l.trim;  // better bikes have a deeper gloss
    Palette p;
    p.body = Paint("BikeBody", l.frameColour, shine);
    p.accent = Paint("BikeAccent", l.accentColour, shine);
    p.metal = Paint("BikeMetal", {0.62f, 0.64f, 0.68f}, 0.6f);
    p.dark = Paint("BikeDark", {0.13f, 0.13f, 0.14f}, 0.25f);
    p.tyre = Paint("Tyre", {0.06f, 0.06f, 0.06f}, 0.05f);
    // From trim 5 the seat is a dark tint of the accent colour: an accent of (1, 0.4, 0) becomes
    // (0.4, 0.19, 0.05).
    p.seat = l.trim >= 5 ? Paint("Seat", 0.35f * l.accentColour + glm::vec3(0.05f), 0.3f) : Paint("Seat", {0.06f, 0.06f, 0.07f}, 0.2f);
    p.chrome = Paint("Chrome", {0.85f, 0.87f, 0.9f}, 0.95f);
    // The highest threshold has to be tested first, or trim 8 would already be caught by the test
    // for 4.
    p.rim = l.trim >= 8 ? Paint("Rim", {0.86f, 0.68f, 0.22f}, 0.95f)
            : l.trim >= 4 ? p.accent
                          : Paint("Rim", {0.5f, 0.52f, 0.55f}, 0.5f);
    p.light = Material::Unlit("Lamp", {1.0f, 0.96f, 0.8f, 1.0f});
    return p;
}

// The 90 degree turn about x lays each cylinder along the axle. Smaller discs are wider than the
// ones around them (tyre 0.14, rim 0.15, well 0.16, brake disc 0.18, hub 0.22), so each shows at
// the sides instead of being buried. Keep that order when changing a width.
void DressWheel(engine::Transform& wheel, float r, int trim, const Palette& p) {
    using look::Shape;
    Shape(wheel, "Tyre", MeshShapes::Cylinder(r, 0.14f, 24), p.tyre, {}, {90, 0, 0});
    // Knobs on the tread of all but the plainest tyres.
    if (trim >= 2)
        for (int i = 0; i < 16; ++i) {
            // Sixteen knobs at 22.5 degrees close the circle. The extra 90 degrees in the tilt
            // lays each knob along the tread: knob 4 sits at the top, at 90 degrees, with its
            // length horizontal.
            float a = glm::radians(22.5f * i);
            look::Box(wheel, "Knob", {0.05f, 0.03f, 0.15f}, p.tyre, glm::vec3(std::cos(a), std::sin(a), 0) * (r + 0.005f),
                      22.5f * i + 90.0f);
        }
    Shape(wheel, "Rim", MeshShapes::Cylinder(0.78f * r, 0.15f, 20), p.rim, {}, {90, 0, 0});
    Shape(wheel, "RimWell", MeshShapes::Cylinder(0.7f * r, 0.16f, 20), p.dark, {}, {90, 0, 0});
    Shape(wheel, "Hub", MeshShapes::Cylinder(0.06f, 0.22f, 10), p.metal, {}, {90, 0, 0});
    int spokes = trim >= 3 ? 8 : 4;
    // Each spoke box spans the well's full diameter, so half a turn covers the wheel: 8 boxes
    // stand 22.5 degrees apart, the last at 157.5.
    for (int i = 0; i < spokes; ++i)
        look::Box(wheel, "Spoke", {1.4f * r, trim >= 3 ? 0.012f : 0.03f, 0.17f}, trim >= 6 ? p.chrome : p.metal, {},
                  180.0f * i / spokes);
    if (trim >= 6) Shape(wheel, "BrakeDisc", MeshShapes::Cylinder(0.36f * r, 0.18f, 16), p.chrome, {}, {90, 0, 0});
}

void DressFrame(const VehicleData& d, const BikeMounts& m, engine::Transform& frame, const Palette& p) {
    using look::Box;
    using look::Local;
    using look::Tube;
    const VehicleLook& l = d.look;
    const std::string& shape = l.frameShape;
    const float wb = d.geometry.wheelbase;
    // A frame shape that matches none of the names tested in this function gets the default
    // proportions, so no error shows up for a misspelt one.
    const bool chopper = shape == "chopper", sport = shape == "sport", cross = shape == "motocross";
    glm::vec3 head = Local(frame, m.steeringHead), seat = Local(frame, m.seat), pivot = Local(frame, m.swingPivot);
    glm::vec3 peg = Local(frame, m.footPeg);

    // Frame tubes from the steering head down to the pivot, and the engine cradled between them.
    Tube(frame, "DownTube", head, {pivot.x + 0.25f * wb, pivot.y - 0.05f, 0}, 0.035f, chopper ? p.chrome : p.metal);
    Tube(frame, "TopTube", head, seat + glm::vec3(0.05f, -0.05f, 0), 0.03f, chopper ? p.chrome : p.metal);
    Box(frame, "Engine", {0.34f, 0.3f, 0.22f}, p.dark, {pivot.x + 0.18f, pivot.y + 0.02f, 0});
    Box(frame, "Cylinder", {0.15f, 0.2f, 0.18f}, l.trim >= 5 ? p.chrome : p.metal, {pivot.x + 0.3f, pivot.y + 0.2f, 0}, -20);
    Box(frame, "FootPeg", {0.1f, 0.03f, 0.42f}, p.dark, peg + glm::vec3(0, 0.02f, 0));

    // Tank and seat, in the frame shape's proportions.
    glm::vec3 tankAt = 0.5f * (head + seat) + glm::vec3(0.04f, chopper ? 0.04f : 0.08f, 0);
    glm::vec3 tankSize = chopper ? glm::vec3(0.42f, 0.2f, 0.26f) : sport ? glm::vec3(0.5f, 0.24f, 0.3f) : glm::vec3(0.44f, 0.2f, 0.28f);
    Box(frame, "Tank", tankSize, p.body, tankAt, chopper ? 4.0f : -6.0f);
    // The stripe is 0.01 wider than the tank, so it stands out 0.005 on each side rather than
    // sharing the tank's faces.
    if (l.trim >= 5) Box(frame, "TankStripe", {tankSize.x * 0.9f, 0.04f, tankSize.z + 0.01f}, p.accent, tankAt, -6.0f);
    // The "or" binds before the second choice: motocross and enduro both get the long 0.72 seat,
    // and the rest 0.56.
    float seatLength = chopper ? 0.5f : cross || shape == "enduro" ? 0.72f : 0.56f;
    Box(frame, "Seat", {seatLength, 0.08f, 0.24f}, p.seat, seat + glm::vec3(-0.1f, chopper ? -0.04f : 0.03f, 0), chopper ? 0 : 4);
    if (chopper && l.trim >= 6) Tube(frame, "SissyBar", seat + glm::vec3(-0.36f, 0, 0), seat + glm::vec3(-0.42f, 0.4f, 0), 0.02f, p.chrome);

    // Rear fender and side panel over the swingarm.
    glm::vec3 tail = seat + glm::vec3(-0.45f, cross ? 0.02f : -0.04f, 0);
    // Motocross has a painted fender at every trim; the other shapes need at least trim 1.
    Box(frame, "RearFender", {0.5f, 0.045f, 0.2f}, cross || l.trim >= 1 ? p.body : p.dark, tail, cross ? 14.0f : 6.0f);
    if (l.trim >= 2) Box(frame, "SidePanel", {0.3f, 0.16f, 0.3f}, p.accent, seat + glm::vec3(-0.14f, -0.12f, 0), 6);
    if (l.trim >= 4 && !chopper) Box(frame, "Shroud", {0.26f, 0.2f, 0.32f}, p.body, tankAt + glm::vec3(0.14f, -0.12f, 0), -10);

    // The exhaust: a plain pipe, a silencer, or two.
    glm::vec3 port(pivot.x + 0.3f, pivot.y + 0.12f, 0.13f);
    glm::vec3 end = tail + glm::vec3(-0.06f, -0.14f, 0.16f);
    Tube(frame, "Header", port, end, 0.03f, l.trim >= 3 ? p.chrome : p.metal);
    if (l.trim >= 3) Tube(frame, "Silencer", end + glm::vec3(0.22f, 0.02f, 0), end, 0.055f, l.trim >= 7 ? p.chrome : p.dark);
    // The header ends at z = 0.16, so moving by -0.32 mirrors the second silencer to z = -0.16 on
    // the other side.
    if (l.trim >= 7) Tube(frame, "Silencer2", end + glm::vec3(0.22f, 0.02f, -0.32f), end + glm::vec3(0, 0, -0.32f), 0.05f, p.chrome);
    // Both ends are fixed in the frame's space, so the drawn shock keeps its length while the
    // swingarm moves.
    Tube(frame, "Shock", seat + glm::vec3(0.02f, -0.06f, 0), pivot + glm::vec3(-0.12f, 0.06f, 0), 0.03f,
         l.trim >= 4 ? Paint("Spring", {0.95f, 0.72f, 0.1f}, 0.6f) : p.metal);

    // The front: bars, and a lamp, number plate or fairing as the shape has it.
    glm::vec3 bar = Local(frame, m.handlebar);
    look::Shape(frame, "Handlebar", MeshShapes::Cylinder(0.018f, 0.66f, 8), chopper ? p.chrome : p.dark, bar, {90, 0, 0});
    for (float z : {-0.31f, 0.31f})
        look::Shape(frame, "Grip", MeshShapes::Cylinder(0.026f, 0.1f, 8), p.dark, bar + glm::vec3(0, 0, z), {90, 0, 0});
    // Sport is tested first, so a sport bike of high trim gets the fairing and no number plate.
    // Motocross has its plate at any trim and, below, no lamp.
    if (sport) {
        Box(frame, "Fairing", {0.34f, 0.34f, 0.36f}, p.body, head + glm::vec3(0.14f, -0.06f, 0), -24);
        Box(frame, "Screen", {0.2f, 0.03f, 0.28f}, Paint("Screen", {0.3f, 0.4f, 0.5f}, 0.95f), head + glm::vec3(0.14f, 0.16f, 0), 50);
        Box(frame, "BellyPan", {0.5f, 0.1f, 0.3f}, p.body, {pivot.x + 0.2f, pivot.y - 0.16f, 0}, 0);
    } else if (cross || l.trim >= 2) {
        Box(frame, "NumberPlate", {0.05f, 0.24f, 0.26f}, Paint("Plate", {0.95f, 0.95f, 0.9f}, 0.3f), head + glm::vec3(0.1f, 0.02f, 0), -20);
    }
    if (!cross) look::Shape(frame, "Lamp", MeshShapes::Sphere(0.07f, 10, 6), p.light, head + glm::vec3(0.17f, 0.0f, 0));
    if (l.trim >= 8) Box(frame, "TailLamp", {0.04f, 0.04f, 0.12f}, Material::Unlit("TailLamp", {1.0f, 0.15f, 0.1f, 1.0f}), tail + glm::vec3(-0.26f, 0.0f, 0));
}

// Both fork bodies must already be set, as they are used without a check. Stanchions and sliders
// meet halfway between head and axle and all belong to the front fork body, so they move as one
// piece.
void DressForks(const VehicleData& d, const VehicleParts& parts, const BikeMounts& m, const Palette& p) {
    float r = d.geometry.wheelRadius;
    engine::Transform& fork = parts.frontFork->transform();
    glm::vec3 axle = look::Local(fork, m.frontAxle), head = look::Local(fork, m.steeringHead);
    for (float z : {-0.1f, 0.1f}) {
        look::Tube(fork, "Stanchion", head + glm::vec3(0, 0, z), 0.5f * (axle + head) + glm::vec3(0, 0, z), 0.024f,
                   d.look.trim >= 6 ? Paint("Gold", {0.85f, 0.66f, 0.2f}, 0.9f) : p.chrome);
        look::Tube(fork, "Slider", 0.5f * (axle + head) + glm::vec3(0, 0, z), axle + glm::vec3(0, 0, z), 0.034f, p.dark);
    }
    look::Box(fork, "Clamp", {0.06f, 0.06f, 0.28f}, p.metal, head);
    // The front fender sits over the tyre, turned with the fork.
    glm::vec3 fender = look::Local(fork, m.frontAxle + glm::vec3(0.02f, r + 0.06f, 0));
    look::Box(fork, "FrontFender", {0.42f, 0.04f, 0.18f}, d.look.frameShape == "chopper" ? p.chrome : p.body, fender, 0);

    engine::Transform& arm = parts.rearFork->transform();
    glm::vec3 from = look::Local(arm, m.swingPivot), to = look::Local(arm, m.rearAxle);
    // No rotation is needed here: the swingarm body was built with its local x running from pivot
    // to axle, which is the length of these boxes.
    for (float z : {-0.1f, 0.1f})
        look::Shape(arm, "Arm", MeshShapes::Box({glm::length(to - from), 0.06f, 0.04f}), d.look.trim >= 5 ? p.chrome : p.metal,
                    0.5f * (from + to) + glm::vec3(0, 0, z));
    look::Box(arm, "ChainGuard", {0.45f * glm::length(to - from), 0.05f, 0.02f}, p.dark, 0.5f * (from + to) + glm::vec3(0, 0.05f, -0.13f));
}

}  // namespace

// Call it after BikeBuilder::Build and before the bodies move, because the conversion uses each
// part's current local pose while the mounts describe the built one. A second call would add a
// second set of shapes.
void BikeLook::Dress(const VehicleData& d, const BikeMounts& m, const VehicleParts& parts) {
    Palette p = MakePalette(d.look);
    DressFrame(d, m, parts.body->transform(), p);
    DressForks(d, parts, m, p);
    for (auto& wheel : {parts.frontWheel, parts.rearWheel})
        DressWheel(wheel->transform(), d.geometry.wheelRadius, d.look.trim, p);
}

}  // namespace game
