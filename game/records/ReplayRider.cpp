#include "game/records/ReplayRider.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/records/ReplayFile.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/PlayerStuck.h"
#include "game/riding/vehicles/VehicleParts.h"

namespace game {

void ReplayRider::OnEnable() { Motorcycle_Controller::inputSource = this; }

void ReplayRider::OnDisable() {
    if (Motorcycle_Controller::inputSource == this) Motorcycle_Controller::inputSource = nullptr;
}

bool ReplayRider::Sample(MotorcycleInput& out) {
    if (!_haveInput) return false;
    out = _input;
    return true;
}

void ReplayRider::OnPhysicsStep() {
    _haveInput = false;
    Motorcycle_Controller* bike = Motorcycle_Controller::Riding();
    // Steps are counted as the recording counts them: from the first with a bike in the level.
    if (!replay || !bike || Done()) return;
    const ReplayStep& recorded = replay->steps[_step];
    if (recorded.unstick)
        if (auto* stuck = bike->GetComponent<PlayerStuck>()) stuck->Wrap();
    _input = recorded.input;
    _haveInput = true;
    if (auto* rig = bike->GetComponent<VehicleRig>()) {
        std::vector<engine::Ref<engine::Rigidbody>> bodies = rig->parts.AllBodies();
        const BodyPose* poses = replay->PosesAt(_step);
        int count = std::min(static_cast<int>(bodies.size()), replay->bodyCount);
        for (int b = 0; b < count; ++b) {
            if (!bodies[b]) continue;
            BodyPose now = ReplayFile::Quantised({bodies[b]->position(), bodies[b]->rotation()});
            double difference = glm::length(now.position - poses[b].position);
            _largestDifference = std::max(_largestDifference, difference);
            if (difference > kStray && _firstStray < 0) _firstStray = static_cast<long>(_step);
        }
    }
    ++_step;
}

}  // namespace game
