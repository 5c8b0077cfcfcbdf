#pragma once
// Builds the rider from its definition: hips on a sprung six-axis seat joint on the frame, torso on
// the hips and head on the torso by limited, lightly sprung hinges, the body trigger on the torso,
// and the arms and legs with their grips on the bars and pegs, which the rider's rig poses while the
// rider is bound and turns into ragdoll limbs once it is let go (see RiderRig).
#include "engine/core/Transform.h"
#include "game/riding/vehicles/RiderDef.h"
#include "game/riding/vehicles/VehicleParts.h"

namespace game {

class RiderBuilder {
public:
    static void Build(const RiderDef& def, engine::Transform& riderRoot, VehicleParts& parts);
};

}  // namespace game
