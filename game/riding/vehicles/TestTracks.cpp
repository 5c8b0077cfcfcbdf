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

}  // namespace

const std::vector<std::string>& TestTracks::Names() {
    static const std::vector<std::string> names{"flat", "ramp25", "jump", "bumps"};
    return names;
}

std::vector<glm::vec2> TestTracks::Points(const std::string& name) {
    if (name == "flat") {
        Polyline p;
        Flat(p, -20, 2000, 0);
        return p;
    }
    if (name == "ramp25") return Ramp25();
    if (name == "jump") return Jump();
    if (name == "bumps") return Bumps();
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

glm::vec3 TestTracks::StartPosition(const std::string&) { return {2.0f, 0.02f, 0.0f}; }

}  // namespace game
