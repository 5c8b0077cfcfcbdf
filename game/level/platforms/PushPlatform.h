#pragma once
// A push platform: a bike that rolls on is carried along until the push moment of the platform's
// animation, and is then thrown with a fixed change of velocity.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class PlayerTriggerReporter;
class PushPlatformReporter;

class PushPlatform : public engine::Component {
public:
    // Entries within this long of the last one are not taken again.
    static constexpr float DetectDelay = 1.0f;

    // Set in the scene.
    engine::Ref<PlayerTriggerReporter> _trigger;
    engine::Ref<engine::SceneObject> _moveTarget;
    glm::vec3 _pushForceY{0.0f};  // velocity change, world units per second
    engine::Ref<PushPlatformReporter> _animatorReporter;

    bool IsArmed() const { return _armed; }

    void OnStart() override;
    void OnDestroy() override;

private:
    void SetFollow();
    void Push();
    void OnPhysicsStep() override;

    // Waiting for the push moment. One push per moment: a bike whose parts bounce in again, or a
    // bike replaced before the moment, is not thrown twice.
    bool _armed = false;
    // Physics steps until the platform listens for the bike again (DetectDelay, counted in steps
    // so a replayed ride meets the same platform).
    int _stepsToDetect = -1;
};

}  // namespace game
