#include "game/level/TimerController.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/LevelRideSide.h"
#include "game/level/TimerFormat.h"
#include "game/localisation/LocalNumbers.h"

namespace game {

engine::Ref<TimerController> TimerController::Agent;

void TimerController::OnCreate() {
    Agent.Reset(this);
    LevelRideSide::Install();
}

void TimerController::InitiateCountDownTimer(float MaxTimer) {
    mTimer = MaxTimer;
    canRunTimer = true;
}

std::string TimerController::TimerText() const { return mTimerText ? mTimerText->text() : std::string(); }

void TimerController::OnFrame() {
    if (!canRunTimer) return;
    mTimer -= engine::Time::deltaTime();
    if (mTimer < 0.0f) {
        // With 0.01 left and a 0.02 frame the value would be -0.01, which the label's floor would
        // show as minute -1. Exactly 0 expires on the next frame that takes time.
        mTimer = 0.0f;
        canRunTimer = false;
        if (GameManager* manager = GameManager::Agent.Get()) manager->OnFailedInstant();
    }
    DisplayTimer();
}

void TimerController::DisplayTimer() {
    if (mTimerText) mTimerText->SetText(Localisationw::Scripts::LocalNumbers::Digits(FormatCountdown(mTimer, engine::Time::time())));
}

}  // namespace game
