#pragma once
// The audio sources of a scene, split into effects and music; applies the stored volumes at start
// and again whenever the settings change them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class SettingsController;

class AudioManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::AudioSource>> FxSoundSources;
    std::vector<engine::Ref<engine::AudioSource>> BackgroundSoundSources;
    engine::Ref<SettingsController> _settings;

    void RefreshMusicSources();
    void RefreshFXSources();

    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace game
