#pragma once
// A death zone: kills the rider once per scene load when a bike part enters the reporter on the
// same object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerTriggerReporter;
class VehicleManager;

class DeadTrigger : public engine::Component {
public:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SendFail();

    engine::Ref<PlayerTriggerReporter> _triggerReporter;
    engine::Ref<VehicleManager> _vehicleManager;
};

}  // namespace game
