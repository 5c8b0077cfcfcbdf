#pragma once
// The level countdown: runs in game time, shows minutes, seconds and a running hundredths field
// on the HUD, and fails the level once when it runs out.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class TimerController : public engine::Component {
public:
    static engine::Ref<TimerController> Agent;

    engine::Ref<engine::Text> mTimerText;
    bool canRunTimer = false;

    float MTimer() const { return mTimer; }
    void InitiateCountDownTimer(float MaxTimer);
    void SaveTimer() { mSavedTimer = mTimer; }
    void RevertWithSaveTimer() { mTimer = mSavedTimer; }
    void ResetTimer() { mTimer += 30.0f; }
    // The label's text (also what the result popups copy).
    std::string TimerText() const;

    void OnCreate() override;
    void OnFrame() override;

    static void ResetStatics() { Agent.Reset(); }

private:
    void DisplayTimer();

    float mTimer = 0.0f;
    float mSavedTimer = 0.0f;
};

}  // namespace game
