#pragma once
// The level a bike rides in, as the riding side sees it: who settles how the run ends, the level's
// clock, and the run's end events. The level implements it (LevelRideSide) and installs it when
// its managers come up; riding never names the level's managers. Each call does nothing, or
// answers "none", while the level lacks the manager behind it (a bare test scene, a scene on its
// way out), as calls on an absent manager always did.
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
}

namespace game {

class RideLevel {
public:
    // The end events of the level's run: failure, the try-again window, victory; `owner` is the
    // component that raises them (listeners unsubscribe through it while it lives).
    struct RunEndEvents {
        engine::Ref<engine::Component> owner;
        engine::Event<>* fail = nullptr;
        engine::Event<>* tryAgain = nullptr;
        engine::Event<>* victory = nullptr;
    };

    virtual ~RideLevel() = default;

    // The finish was crossed: the level's fireworks, then the victory.
    virtual void FinishReached() = 0;
    virtual void PlayRiderDeathSound() = 0;
    // The rider died with no checkpoint to go back to.
    virtual void RunFailed() = 0;
    // The rider died with a checkpoint held: the try-again window.
    virtual void OfferTryAgain() = 0;
    virtual bool CanRespawn() const = 0;
    // The level time, none without a level clock.
    virtual std::optional<float> LevelTime() const = 0;
    // Back to the level time saved at the last checkpoint.
    virtual void RevertLevelTime() = 0;
    virtual std::optional<RunEndEvents> RunEnds() const = 0;

    // The installed level, or one that has none of its managers until a level installs itself.
    static RideLevel& Current();
    static void Install(RideLevel& level);
};

}  // namespace game
