#pragma once
// The respawn offer: while shown, a bar drains over TotalSeconds; when it is empty, or the player
// declines, the level fails.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CustomRewardRetry : public engine::Component {
public:
    static engine::Ref<CustomRewardRetry> Agent;

    float TotalSeconds = 5.0f;
    engine::Ref<engine::Image> ProgressBarBackground;
    engine::Ref<engine::Image> ProgressBarForeground;
    engine::Ref<engine::Text> ProgressText;

    float currentSeconds() const { return CurrentSeconds; }
    bool running() const { return doAction; }

    void OnCancelRespawn();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    static void ResetStatics() { Agent.Reset(); }

private:
    float CurrentSeconds = 0.0f;
    bool doAction = false;
};

}  // namespace game
