#include "game/level/DeadTrigger.h"

#include "engine/core/Runtime.h"
#include "game/riding/BodyTrigger.h"
#include "game/riding/PlayerTriggerReporter.h"
#include "game/level/VehicleManager.h"

namespace game {

void DeadTrigger::OnStart() {
    _vehicleManager.Reset(engine::FindFirstObjectOfType<VehicleManager>());
    _triggerReporter.Reset(GetComponent<PlayerTriggerReporter>());
    if (_triggerReporter) _triggerReporter->OnEnter.Subscribe(this, &DeadTrigger::SendFail);
}

void DeadTrigger::OnDestroy() {
    if (_triggerReporter) _triggerReporter->OnEnter.Unsubscribe(this, &DeadTrigger::SendFail);
}

void DeadTrigger::SendFail() {
    if (_triggerReporter) _triggerReporter->OnEnter.Unsubscribe(this, &DeadTrigger::SendFail);
    if (!_vehicleManager) return;
    // The manager keeps the first bike's trigger even after an in-place respawn, when that bike is
    // gone; dying needs only class-wide state and the level record.
    BodyTrigger::KillRider();
}

}  // namespace game
