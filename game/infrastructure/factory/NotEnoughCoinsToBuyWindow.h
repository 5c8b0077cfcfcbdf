#pragma once
// The coin-shortage message: fades in over the garage, holds for a moment, fades out by itself
// and removes itself. All in game time, so a paused game holds it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class NotEnoughCoinsToBuyWindow : public engine::Component {
public:
    static constexpr float HoldSeconds = 1.5f;

    // Set on the template.
    engine::Ref<engine::CanvasGroup> _opacityGroup;
    float _speedShow = 1.0f;

    bool IsDestroyed() const { return _isDestroyed; }

    void OnStart() override;
    // Stops the running fade and fades out from the current opacity.
    void Hide();

private:
    engine::Routine ShowRoutine();
    engine::Routine FadeOutRoutine();
    float Opacity() const;
    void SetOpacity(float value);

    bool _isDestroyed = false;
    float _opacity = 0.0f;  // kept here too, so a window without its group still times out
};

}  // namespace game
