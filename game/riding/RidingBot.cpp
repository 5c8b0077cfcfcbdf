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

Motorcycle_Controller* RidingBot::Bike() const {
    // The bike replaced at a respawn is marked dead at once; take the live one.
    for (auto* bike : engine::Runtime::Get().FindAll<Motorcycle_Controller>())
        if (!bike->gameObject().IsMarkedForDestruction()) return bike;
    return nullptr;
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
    engine::Input::InjectAxis("Vertical", 1.0f);
}

void RidingBot::OnDisable() {
    engine::Input::InjectAxis("Vertical", std::nullopt);
    engine::Input::InjectAxis("Horizontal", std::nullopt);
}

}  // namespace game
