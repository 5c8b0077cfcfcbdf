#include "game/riding/vehicles/RideMonitor.h"

#include <cmath>
#include <cstdio>

#include "engine/core/SceneObject.h"

namespace game {
namespace {

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

RideMonitor::RideMonitor(const VehicleParts& parts, const engine::TerrainStripCollider* terrain)
    : _parts(parts), _terrain(terrain) {
    if (_parts.body) {
        _startX = _parts.body->position().x;
        _lastAngle = _parts.body->transform().eulerAngles().z;
    }
}

float RideMonitor::turn() const { return _turn; }

void RideMonitor::SampleTurn() {
    float angle = _parts.body->transform().eulerAngles().z;
    if (!std::isfinite(angle)) return;
    // The remainder brings the change into -180 to 180 degrees, so passing the wrap is no full
    // turn: from 350 to 10 the raw -340 counts as +20. More than half a turn between two samples
    // would count the wrong way round.
    _turn += std::remainder(angle - _lastAngle, 360.0f);
    _lastAngle = angle;
    _summary.mostNoseUpTurn = std::max(_summary.mostNoseUpTurn, _turn);
    _summary.mostNoseDownTurn = std::max(_summary.mostNoseDownTurn, -_turn);
}

float RideMonitor::JointStretch() const {
    float worst = 0.0f;
    for (auto* j : {&_parts.leftHand, &_parts.rightHand, &_parts.leftFoot, &_parts.rightFoot})
        if (*j && (*j)->IsInWorld()) worst = std::max(worst, (*j)->separation());
    // The rider's own hinges: the waist while bound, the neck and every limb joint once let go.
    for (auto& body : _parts.rider.All())
        if (body)
            for (auto* hinge : body->gameObject().GetComponents<engine::HingeJoint>())
                if (hinge->IsInWorld()) worst = std::max(worst, hinge->separation());
    return worst;
}

void RideMonitor::Sample() {
    if (!_parts.body) return;
    for (auto& body : _parts.AllBodies()) {
        if (!body) continue;
        glm::vec3 v = body->velocity();
        if (!Finite(v) || !Finite(body->position())) {
            _summary.sawNaN = true;
            continue;
        }
        _summary.highestBodySpeed = std::max(_summary.highestBodySpeed, glm::length(v));
    }
    glm::vec3 frameV = _parts.body->velocity();
    if (Finite(frameV)) _summary.topSpeed = std::max(_summary.topSpeed, glm::length(frameV));
    float x = _parts.body->position().x;
    if (std::isfinite(x)) _summary.distance = x - _startX;
    if (_terrain) {
        for (auto& wheel : {_parts.frontWheel, _parts.rearWheel}) {
            if (!wheel) continue;
            glm::vec3 p = wheel->position();
            float h;
            if (_terrain->HeightAt(p.x, h) && p.y < h - 0.02f) _summary.wheelBelowTerrain = true;
        }
    }
    _summary.maxJointStretch = std::max(_summary.maxJointStretch, JointStretch());
    SampleTurn();
    // On the bike: the hips stay within reach of the frame.
    if (_parts.rider.hips) {
        float gap = glm::length(_parts.rider.hips->position() - _parts.body->position());
        if (gap > 1.5f || !_parts.hips || !_parts.hips->IsInWorld()) _summary.riderStayedOn = false;
    }
}

std::string RideSummary::ToJson() const {
    char line[400];
    std::snprintf(line, sizeof line,
                  "{\"distance\":%.3f,\"topSpeed\":%.3f,\"highestBodySpeed\":%.3f,\"nan\":%s,"
                  "\"wheelBelowTerrain\":%s,\"riderStayedOn\":%s,\"maxJointStretch\":%.4f,"
                  "\"mostNoseUpTurn\":%.1f,\"mostNoseDownTurn\":%.1f}",
                  distance, topSpeed, highestBodySpeed, sawNaN ? "true" : "false",
                  wheelBelowTerrain ? "true" : "false", riderStayedOn ? "true" : "false", maxJointStretch,
                  mostNoseUpTurn, mostNoseDownTurn);
    return line;
}

}  // namespace game
