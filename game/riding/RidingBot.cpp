#include "game/riding/RidingBot.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/SmoothFollow.h"

namespace game {

namespace {
float Signed(float degrees) { return SmoothFollow::DeltaAngle(0.0f, degrees); }
}  // namespace

Motorcycle_Controller* RidingBot::Bike() {
    // A bike replaced at a respawn reads as dead at once; only then look for the new one.
    if (_bike && !_bike->gameObject().IsMarkedForDestruction()) return _bike.Get();
    _bike.Reset();
    for (auto* bike : engine::Runtime::Get().FindAll<Motorcycle_Controller>())
        if (!bike->gameObject().IsMarkedForDestruction()) _bike.Reset(bike);
    return _bike.Get();
}

float RidingBot::HeightAt(float x, bool& found) const {
    for (const auto& strip : _strips) {
        for (size_t i = 1; i < strip.size(); ++i) {
            if (x < strip[i - 1].x || x > strip[i].x) continue;
            float t = (x - strip[i - 1].x) / std::max(1e-4f, strip[i].x - strip[i - 1].x);
            found = true;
            return glm::mix(strip[i - 1].y, strip[i].y, t);
        }
    }
    found = false;
    return 0.0f;
}

bool RidingBot::HasGroundAt(float x) const {
    bool found = false;
    HeightAt(x, found);
    return found;
}

float RidingBot::GroundAngleAt(float x) const {
    bool a = false, b = false;
    float behind = HeightAt(x - 0.8f, a), ahead = HeightAt(x + 1.2f, b);
    if (!a || !b) return 0.0f;
    return glm::degrees(std::atan2(ahead - behind, 2.0f));
}

int RidingBot::BumpsAhead(float x, float distance) const {
    // Slope sign changes of the ground ahead: a row of whoops shows as many in a short run.
    int changes = 0, lastSign = 0;
    for (float at = x; at < x + distance; at += 1.0f) {
        if (!HasGroundAt(at) || !HasGroundAt(at + 1.0f)) continue;
        float slope = GroundAngleAt(at);
        int sign = slope > 5.0f ? 1 : slope < -5.0f ? -1 : 0;
        if (sign != 0 && lastSign != 0 && sign != lastSign) ++changes;
        if (sign != 0) lastSign = sign;
    }
    return changes;
}

void RidingBot::OnFrame() {
    Motorcycle_Controller* bike = Bike();
    if (!bike || !bike->body || !Motorcycle_Controller::isControllable) {
        engine::Input::InjectAxis("Vertical", 0.0f);
        engine::Input::InjectAxis("Horizontal", 0.0f);
        return;
    }
    engine::Rigidbody& frame = *bike->body;
    glm::vec3 at = frame.position();
    float angle = Signed(frame.transform().eulerAngles().z);
    float spin = glm::degrees(frame.angularVelocity().z);
    // In the air, aim for the slope where the bike will come down.
    float landingX = at.x + std::max(0.0f, frame.velocity().x) * 0.4f;
    float wanted = bike->inAir() ? GroundAngleAt(landingX) : GroundAngleAt(at.x);
    float error = angle + spin * lookAhead - wanted;

    float horizontal = 0.0f;
    if (error > tolerance) horizontal = 1.0f;        // nose too high: lean forward
    else if (error < -tolerance) horizontal = -1.0f;  // nose too low: lean back
    engine::Input::InjectAxis("Horizontal", horizontal);

    // Whoops are ridden at a controlled speed, everything else flat out.
    float speed = frame.velocity().x;
    float limit = BumpsAhead(at.x, 16.0f) >= 3 ? calmSpeed : 1000.0f;
    float vertical = speed < limit ? 1.0f : (speed > limit + 2.0f && !bike->inAir() ? -1.0f : 0.0f);
    engine::Input::InjectAxis("Vertical", vertical);
}

void RidingBot::OnDisable() {
    engine::Input::InjectAxis("Vertical", std::nullopt);
    engine::Input::InjectAxis("Horizontal", std::nullopt);
}

}  // namespace game
