#include "game/riding/vehicles/RideInput.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr int kRandomHoldSteps = 25;     // half a second at the fixed step
constexpr int kStuckCheckSteps = 250;    // five seconds
constexpr float kStuckDistance = 1.0f;
constexpr float kUnstickClearance = 1.5f;  // frame above the highest ground within a wheelbase

float GroundUnder(const engine::TerrainStripCollider* terrain, float x, float fallback) {
    float highest = fallback, h = 0.0f;
    bool any = false;
    for (float dx = -1.0f; dx <= 1.0f; dx += 0.25f)
        if (terrain && terrain->HeightAt(x + dx, h)) {
            highest = any ? std::max(highest, h) : h;
            any = true;
        }
    return highest;
}

// Turns the whole vehicle about its frame so the frame stands level, sets it down clear of the
// ground and stops it.
void SetUpright(const VehicleParts& parts, const engine::TerrainStripCollider* terrain) {
    glm::vec3 pivot = parts.body->position();
    glm::vec3 lift(0, GroundUnder(terrain, pivot.x, pivot.y - 0.3f) + kUnstickClearance - pivot.y, 0);
    glm::quat level = glm::inverse(parts.body->rotation());
    level = glm::normalize(glm::quat(level.w, 0.0f, 0.0f, level.z));  // about z only: stay in the plane
    for (auto& body : parts.AllBodies()) {
        if (!body) continue;
        glm::vec3 offset = body->position() - pivot;
        body->SetPosition(pivot + level * offset + lift);
        body->SetRotation(glm::normalize(level * body->rotation()));
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
}
constexpr float kFullLeanDegrees = 60;   // lean all the way until here, then steer to land level

}  // namespace

const std::vector<std::string>& RideInput::Patterns() {
    static const std::vector<std::string> patterns{"none", "throttle", "throttle+lean-back", "random", "backflip", "frontflip"};
    return patterns;
}

bool RideInput::IsPattern(const std::string& name) {
    const auto& all = Patterns();
    return std::find(all.begin(), all.end(), name) != all.end();
}

void RideInput::Apply(int step, RideDriver& driver, const RideMonitor& monitor) {
    if (_pattern == "throttle") {
        driver.accelerate = true;
    } else if (_pattern == "throttle+lean-back") {
        driver.accelerate = true;
        driver.left = true;
    } else if (_pattern == "random") {
        UnstickWhenStuck(step, driver);
        if (step % kRandomHoldSteps != 0) return;
        unsigned bits = _random();
        driver.accelerate = bits & 1;
        driver.brake = (bits >> 1 & 3) == 0;
        driver.left = (bits >> 3 & 3) == 1;
        driver.right = (bits >> 3 & 3) == 2;
    } else if (_pattern == "backflip" || _pattern == "frontflip") {
        Flip(driver, monitor, _pattern == "backflip");
    }
}

void RideInput::UnstickWhenStuck(int step, RideDriver& driver) {
    const VehicleParts& parts = driver.parts();
    if (!parts.body || step % kStuckCheckSteps != 0) return;
    glm::vec3 now = parts.body->position();
    if (step > 0 && glm::length(now - _lastCheckedPosition) < kStuckDistance) {
        SetUpright(parts, _terrain);
        now = parts.body->position();
    }
    _lastCheckedPosition = now;
}

void RideInput::Flip(RideDriver& driver, const RideMonitor& monitor, bool back) {
    if (!driver.inAir()) {
        // On the ground: throttle, and stay level; after a landing, just ride on.
        _touchedGround = true;
        driver.accelerate = !_leftGround;
        driver.left = driver.right = false;
        return;
    }
    if (!_touchedGround) return;  // still dropping onto the track at the start
    if (!_leftGround) {
        _leftGround = true;
        _turnAtTakeOff = monitor.turn();
    }
    driver.accelerate = false;
    float sign = back ? 1.0f : -1.0f;  // nose-up turns count positive
    float turned = sign * (monitor.turn() - _turnAtTakeOff);
    float spin = sign * glm::degrees(driver.parts().body->angularVelocity().z);
    // Past the full-lean part, steer like a rider: toward a full turn, braking the spin as it nears.
    float want = turned < kFullLeanDegrees ? 360.0f : (360.0f - turned) - 0.9f * spin;
    bool more = want > 5.0f, less = want < -5.0f;
    driver.left = back ? more : less;
    driver.right = back ? less : more;
}

}  // namespace game
