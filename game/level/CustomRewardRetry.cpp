#include "game/level/CustomRewardRetry.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/TimerController.h"
#include "game/localisation/LocalNumbers.h"

namespace game {

engine::Ref<CustomRewardRetry> CustomRewardRetry::Agent;

void CustomRewardRetry::OnCreate() { Agent.Reset(this); }

void CustomRewardRetry::OnEnable() {
    if (TimerController* timer = TimerController::Agent.Get()) timer->SaveTimer();
    doAction = true;
    CurrentSeconds = TotalSeconds;
    // Every showing starts with a full bar.
    if (ProgressBarForeground) ProgressBarForeground->SetFillAmount(1.0f);
}

void CustomRewardRetry::OnFrame() {
    if (!doAction) return;
    float dt = engine::Time::deltaTime();
    CurrentSeconds -= dt;
    if (CurrentSeconds <= 0.0f) {
        CurrentSeconds = 0.0f;
        doAction = false;
    }
    // The bar runs out with the seconds: summing dt / TotalSeconds can leave a sliver of fill
    // above 0 on the last frame, and the offer would then never end.
    bool empty = !doAction;
    if (ProgressBarForeground) {
        float fill = empty ? 0.0f : ProgressBarForeground->fillAmount() - dt / TotalSeconds;
        ProgressBarForeground->SetFillAmount(fill);
        empty = ProgressBarForeground->fillAmount() <= 0.0f;
    }
    if (ProgressText) ProgressText->SetText(Localisationw::Scripts::LocalNumbers::Integer(static_cast<int>(CurrentSeconds)));
    if (empty) {
        gameObject().SetActive(false);
        if (GameManager* manager = GameManager::Agent.Get()) manager->OnFailed();
    }
}

void CustomRewardRetry::OnCancelRespawn() {
    if (GameManager* manager = GameManager::Agent.Get()) manager->OnFailed();
}

}  // namespace game
