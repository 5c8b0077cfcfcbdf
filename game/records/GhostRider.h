#pragma once
// The ghost: the best run of the level (or, until there is one, the level's recorded finishing
// ride) drawn as a see-through bike and rider beside the player's. It is the vehicle's own look
// with every physical part switched off, set each frame to the recorded poses of the step the
// player's run has reached, interpolated between steps as the real bike is. It touches nothing.
// Where nothing draws (headless runs) it has no look: it keeps the step it has reached, and reads
// the run's poses only when something asks where it is.
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/records/Replay.h"

namespace engine {
class SceneObject;
}

namespace game {

class GhostRider : public engine::Component {
public:
    static engine::Ref<GhostRider> Agent;
    static constexpr float kOpacity = 0.38f;
    // The ghost rides a little behind the player's lane, so where the two meet the real bike is
    // drawn over it rather than through it.
    static constexpr float kLaneDepth = 0.8f;

    bool shown() const;
    // The ghost's frame, where it is drawn this frame.
    glm::vec3 position() const;
    // Where nothing draws the ghost this is the run's header (no steps or poses).
    const Replay* run() const { return _run.get(); }

    // Builds the see-through vehicle for `run` (used by replays too, at full opacity).
    static engine::SceneObject& BuildLook(int vehicle, float opacity);
    // Places a vehicle built by BuildLook at `step` of `run`, `alpha` of the way to the next.
    static glm::vec3 Place(engine::SceneObject& look, const Replay& run, float step, float depth = 0.0f);

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const Replay> _run;
    engine::Ref<engine::SceneObject> _ghost;
    // Drawn: where this frame put it. Not drawn: only the step it has reached is kept, and where
    // that is gets worked out (its poses read) when something asks.
    mutable glm::vec3 _framePosition{0.0f};
    bool _placedWhenAsked = false;
    float _frameStep = 0.0f;
    mutable std::shared_ptr<const Replay> _poses;
};

}  // namespace game
