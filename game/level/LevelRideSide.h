#pragma once
// The level's side of a ride: RideLevel answered by the scene's GameManager, TimerController and
// LevelManager, each looked up at the call, so it holds no state of its own.
#include "game/riding/RideLevel.h"

namespace game {

class LevelRideSide final : public RideLevel {
public:
    void FinishReached() override;
    void PlayRiderDeathSound() override;
    void RunFailed() override;
    void OfferTryAgain() override;
    bool CanRespawn() const override;
    std::optional<float> LevelTime() const override;
    void RevertLevelTime() override;
    std::optional<RunEndEvents> RunEnds() const override;

    // Installs the one level side for riding; the level's managers call it as they are created.
    static void Install();
};

}  // namespace game
