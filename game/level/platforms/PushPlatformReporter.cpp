/*
 * Turns a timeline event of the platform's animation into an OnPush call for its subscribers.
 */
#include "game/level/platforms/PushPlatformReporter.h"

#include "engine/core/Ref.h"

namespace game {

engine::AnimationEvent PushPlatformReporter::PushEvent(float time) {
    // The callback holds a Ref and tests it when it fires, instead of relying on a captured this
    // pointer.
    engine::Ref<PushPlatformReporter> self(this);
    return {time, [self] {
                if (PushPlatformReporter* reporter = self.Get()) reporter->SendPush();
            }};
}

void PushPlatformReporter::SendPush() {
    if (OnPush.HasSubscribers()) OnPush.Raise();
}

}  // namespace game
