#include "game/riding/RideLevel.h"

namespace game {
namespace {

class NoLevel final : public RideLevel {
public:
    void FinishReached() override {}
    void PlayRiderDeathSound() override {}
    void RunFailed() override {}
    void OfferTryAgain() override {}
    bool CanRespawn() const override { return false; }
    std::optional<float> LevelTime() const override { return std::nullopt; }
    void RevertLevelTime() override {}
    std::optional<RunEndEvents> RunEnds() const override { return std::nullopt; }
};

NoLevel noLevel;
RideLevel* installed = &noLevel;

}  // namespace

RideLevel& RideLevel::Current() { return *installed; }

void RideLevel::Install(RideLevel& level) { installed = &level; }

}  // namespace game
