#pragma once
// The stuck detector, the part marker and the platform follower on a built vehicle: the frame is
// what the detector samples and what a platform pushes, the root is what a platform carries, and
// the marker lists the parts the recovery moves about the frame.
namespace game {

struct VehicleParts;

class VehicleRecoveryComponents {
public:
    static void Add(const VehicleParts& parts);
};

}  // namespace game
