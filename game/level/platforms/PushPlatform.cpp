#include "game/level/platforms/PushPlatform.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/riding/PlayerMovePlatform.h"
#include "game/level/platforms/PushPlatformReporter.h"
#include "game/riding/PlayerTriggerReporter.h"

namespace game {

void PushPlatform::OnStart() {
    if (_trigger) _trigger->OnEnter.Subscribe(this, &PushPlatform::SetFollow);
}

void PushPlatform::OnDestroy() {
    if (PlayerTriggerReporter* trigger = _trigger.Get()) trigger->OnEnter.Unsubscribe(this, &PushPlatform::SetFollow);
    if (PushPlatformReporter* reporter = _animatorReporter.Get()) reporter->OnPush.Unsubscribe(this, &PushPlatform::Push);
}

void PushPlatform::SetFollow() {
    PlayerMovePlatform* rider = PlayerMovePlatform::Of(_trigger->Player());
    if (!rider) return;
    rider->SetMove(_moveTarget.Get());
    _trigger->OnEnter.Unsubscribe(this, &PushPlatform::SetFollow);
    if (!_armed && _animatorReporter) {
        _animatorReporter->OnPush.Subscribe(this, &PushPlatform::Push);
        _armed = true;
    }
    _stepsToDetect = static_cast<int>(std::lround(DetectDelay / engine::Time::fixedDeltaTime));
}

void PushPlatform::OnPhysicsStep() {
    if (_stepsToDetect < 0 || --_stepsToDetect > 0) return;
    _stepsToDetect = -1;
    if (_trigger) _trigger->OnEnter.Subscribe(this, &PushPlatform::SetFollow);
}

void PushPlatform::Push() {
    // The rider is looked up afresh at the push moment. Without one the platform stays armed and
    // subscribed, so the next push moment tries again.
    PlayerMovePlatform* rider = _trigger ? PlayerMovePlatform::Of(_trigger->Player()) : nullptr;
    if (!rider) return;
    rider->StopMove();
    rider->Push(_pushForceY);
    _animatorReporter->OnPush.Unsubscribe(this, &PushPlatform::Push);
    _armed = false;
}

}  // namespace game
