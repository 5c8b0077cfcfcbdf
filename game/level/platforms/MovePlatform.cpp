#include "game/level/platforms/MovePlatform.h"

#include "engine/core/SceneObject.h"
#include "game/riding/PlayerMovePlatform.h"
#include "game/riding/PlayerTriggerReporter.h"

namespace game {

void MovePlatform::OnStart() {
    if (!_trigger) return;
    _trigger->OnEnter.Subscribe(this, &MovePlatform::SetFollow);
    _trigger->OnExit.Subscribe(this, &MovePlatform::StopFollow);
}

void MovePlatform::OnDestroy() {
    if (PlayerTriggerReporter* trigger = _trigger.Get()) {
        trigger->OnEnter.Unsubscribe(this, &MovePlatform::SetFollow);
        trigger->OnExit.Unsubscribe(this, &MovePlatform::StopFollow);
    }
}

void MovePlatform::SetFollow() {
    PlayerMovePlatform* rider = PlayerMovePlatform::Of(_trigger->Player());
    if (!rider) return;
    // A new bike (the last one was replaced at a checkpoint) starts a fresh count.
    if (_rider.Get() != rider) {
        _rider.Reset(rider);
        _partsInside = 0;
    }
    // Only the change from 0 to 1 starts the following; a second or third part just raises the
    // count.
    if (_partsInside++ == 0) rider->SetMove(_moveTarget.Get());
}

void MovePlatform::StopFollow() {
    PlayerMovePlatform* rider = PlayerMovePlatform::Of(_trigger->Player());
    // Exits of a bike other than the counted one are ignored, and the count cannot drop below
    // zero. With two parts inside, the first exit leaves 1 and the second stops the following.
    if (!rider || rider != _rider.Get() || _partsInside == 0) return;
    if (--_partsInside == 0) rider->StopMove();
}

}  // namespace game
