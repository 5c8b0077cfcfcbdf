#pragma once
// Lists the part nodes of a vehicle (wheels, forks, rider, frame). The stuck recovery moves them
// as one block about entry 5, the frame; the cheat mover uses the same list.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class PlayerMarker : public engine::Component {
public:
    // Entry 5 is the pivot of the recovery.
    static constexpr int PivotIndex = 5;

    const std::vector<engine::Transform*>& Transforms() const { return _transforms; }
    // Set once by the vehicle template; the nodes live and die with the vehicle.
    void SetTransforms(std::vector<engine::Transform*> nodes) { _transforms = std::move(nodes); }
    engine::Transform* Pivot() const;

private:
    std::vector<engine::Transform*> _transforms;
};

}  // namespace game
