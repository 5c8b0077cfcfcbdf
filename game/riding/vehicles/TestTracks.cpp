#include "game/riding/vehicles/TestTracks.h"

#include <cmath>

#include "engine/physics/TerrainStripCollider.h"

namespace game {
namespace {

using Polyline = std::vector<glm::vec2>;

void Flat(Polyline& p, float fromX, float toX, float y) {
    p.push_back({fromX, y});
    p.push_back({toX, y});
}

Polyline Ramp25() {
    Polyline p;
    Flat(p, -20, 20, 0);
    float rise = std::tan(glm::radians(25.0f));
    p.push_back({60, 40 * rise});  // a 40 m climb at 25 degrees
    p.push_back({200, 40 * rise});
    return p;
}

Polyline Jump() {
    Polyline p;
    Flat(p, -20, 34, 0);
    // A kicker curving up to 30 degrees at its lip (x = 46), a gap, and a long landing slope.
    const float radius = 24.0f;
    for (float x = 35.0f; x <= 46.0f; x += 1.0f) {
        float d = x - 34.0f;
        p.push_back({x, radius - std::sqrt(radius * radius - d * d)});
    }
    float lip = p.back().y;
    p.push_back({46.5f, lip});
    p.push_back({47.0f, -6.0f});
    p.push_back({70.0f, -6.0f});
    p.push_back({100.0f, -8.0f});
    p.push_back({300.0f, -8.0f});
    return p;
}

Polyline Bumps() {
    Polyline p;
    Flat(p, -20, 10, 0);
    for (float x = 10.5f; x < 300.0f; x += 0.5f) p.push_back({x, 0.12f * (1.0f - std::cos(x * 1.1f))});
    return p;
}

// Long enough that ten minutes of riding never reaches the end, walled at both ends, and a mix of
// everything a level throws at a bike: flats, bumps, climbs, kickers with drops, steps and pits.
Polyline Soak() {
    Polyline p;
    p.push_back({-30, 40});  // a wall behind the start
    p.push_back({-20, 0});
    Flat(p, -19, 10, 0);
    float x = 10, y = 0;
    for (int module = 0; x < 14000.0f; ++module) {
        for (float d = 0.5f; d <= 20.0f; d += 0.5f) p.push_back({x + d, y + 0.15f * (1.0f - std::cos(d * 1.3f))});
        x += 20;
        float rise = std::tan(glm::radians(15.0f + 5.0f * static_cast<float>(module % 3)));
        p.push_back({x + 15, y + 15 * rise});  // a climb to a lip, a drop to below where it began
        x += 15;
        y += 15 * rise;
        p.push_back({x + 0.5f, y});
        y -= 15 * rise + 2.0f + static_cast<float>(module % 4);
        p.push_back({x + 1, y});
        x += 1;
        p.push_back({x + 25, y});  // the landing
        x += 25;
        p.push_back({x + 0.3f, y + 0.4f});  // a step up, and a pit
        p.push_back({x + 6, y + 0.4f});
        p.push_back({x + 7, y - 1.0f});
        p.push_back({x + 9, y - 1.0f});
        p.push_back({x + 10, y});
        x += 10;
        Flat(p, x + 1, x + 20, y);
        x += 20;
    }
    p.push_back({x + 10, y + 40});  // a wall at the far end
    return p;
}

}  // namespace

const std::vector<std::string>& TestTracks::Names() {
    static const std::vector<std::string> names{"flat", "ramp25", "jump", "bumps", "soak", "drop5"};
    return names;
}

std::vector<glm::vec2> TestTracks::Points(const std::string& name) {
    if (name == "flat" || name == "drop5") {
        Polyline p;
        Flat(p, -20, 2000, 0);
        return p;
    }
    if (name == "ramp25") return Ramp25();
    if (name == "jump") return Jump();
    if (name == "bumps") return Bumps();
    if (name == "soak") return Soak();
    return {};
}

engine::SceneObject* TestTracks::Build(const std::string& name) {
    auto points = Points(name);
    if (points.empty()) return nullptr;
    auto& ground = engine::SceneObject::Create("Track " + name);
    ground.SetTag("Ground");
    auto& strip = ground.AddComponent<engine::TerrainStripCollider>();
    strip.SetDepth(8.0f);
    strip.SetPoints(std::move(points));
    strip.SetFriction(1.0f);
    return &ground;
}

glm::vec3 TestTracks::StartPosition(const std::string& name) {
    // drop5 is the flat track with the bike let go 5 m up: the hardest landing a level asks for.
    return {2.0f, name == "drop5" ? 5.0f : 0.02f, 0.0f};
}

}  // namespace game
