#pragma once
// The settings panel: music and effects volumes and the control mode. Each value is stored at
// once and applied at once through the two change lists.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace game {

class SettingsController : public engine::Component {
public:
    // The registered controller of the current scene, or null.
    static SettingsController* Instance() { return _instance.Get(); }

    engine::Ref<engine::Slider> MusicSlider;
    engine::Ref<engine::Slider> SundEffecsSlider;
    std::vector<engine::Ref<engine::SceneObject>> ControlsSelectedButtons;
    std::vector<engine::Ref<engine::SceneObject>> ControlsNotSelectedButtons;

    engine::Event<> OnMusicChanged;
    engine::Event<> OnFXMusicChanged;

    void OnControlsChange(int index);
    void OnFacebook() {}
    void OnLinkedIN() {}
    void OnTwitter() {}
    void OnYoutube() {}
    void OnPrivacyPolicy() {}

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    static void ResetStatics() { _instance.Reset(); }

private:
    void OnMusicSliderChange(float value);
    void OnFXEffectsSliderChange(float value);

    static engine::Ref<SettingsController> _instance;
    bool _registered = false;
};

}  // namespace game
