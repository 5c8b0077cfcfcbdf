#pragma once
// Watches the bike for being wedged: while the throttle is held (without the brake) and the frame
// hardly moves for about a second, the HUD's unstick button becomes usable. A click lifts the
// whole vehicle and sets it upright about its frame. The watch ends for good when the level ends.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/riding/RideLevel.h"
#include "game/riding/StuckCounter.h"

namespace engine {
class Button;
}

namespace game {

class Motorcycle_Controller;
class PlayerMarker;
class PlayerStuckButton;

class PlayerStuck : public engine::Component {
public:
    // Less than this between two samples (0.1 s apart) counts as not moving.
    static constexpr float StuckDistance = 0.1f;
    static constexpr float GameManagerRetry = 0.2f;

    // Recoveries done in this process: a run's recording notes the steps before which one happened.
    static inline int wrapsDone = 0;

    glm::vec3 AntiStuckPosition{1.85f, 1.85f, 0.0f};
    glm::vec3 AntiStuckRotate{0.0f};

    // Set by the vehicle template: the node whose position is sampled.
    void SetBodyNode(engine::SceneObject* node) { _bodyNode.Reset(node); }

    // Called by the vehicle manager right after spawning.
    void Construct(PlayerStuckButton* stuckButton);
    // The recovery (the button's click).
    void Wrap();
    // Ends the detection and makes the button unusable.
    void DisableCheckStuck();
    bool IsPlayerPressButtons() const;

    const StuckCounter& Counter() const { return _counter; }

    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine WatchLevelEnd();
    engine::Routine CheckStuck();
    void Sample();
    void SetButtonUsable(bool usable) const;
    void MoveAboutPivot();

    engine::Ref<engine::SceneObject> _bodyNode;
    engine::Ref<Motorcycle_Controller> _motorcycle;
    engine::Ref<PlayerStuckButton> _stuckButton;
    // The button Wrap listens to, kept so the listener goes with this vehicle.
    engine::Ref<engine::Button> _listenedButton;
    // The level's run-end events, once its game manager is up.
    std::optional<RideLevel::RunEndEvents> _runEnds;
    engine::Ref<PlayerMarker> _playerMarker;
    StuckCounter _counter;
    glm::vec3 previousPosition{0.0f};
};

}  // namespace game
