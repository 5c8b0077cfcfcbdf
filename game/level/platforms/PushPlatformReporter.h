#pragma once
// On a push platform's animated object: relays the push moment of its animation.
#include "engine/animation/KeyframeAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class PushPlatformReporter : public engine::Component {
public:
    engine::Event<> OnPush;

    // The timeline event to put on the platform's animation at the push moment.
    engine::AnimationEvent PushEvent(float time);

private:
    void SendPush();
};

}  // namespace game
