#pragma once
// The daily reward button: claimable when nothing was ever claimed or a whole day has passed
// since the last claim; otherwise it is not interactable and a cover lies over it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/menu/DailyRewardClock.h"
#include "engine/ui/Button.h"

namespace game {

class FreeDailyRewardsManager : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Button> DailyRewardBtn;
    engine::Ref<engine::SceneObject> caverImg;

    void OnFrame() override;
    // Records the claim; the coins come from the other action bound to the same button.
    void giveCoins();

private:
    DailyRewardClock _clock;
};

}  // namespace game
