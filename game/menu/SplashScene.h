#pragma once
// The splash: the intro clip plays by itself; after its length plus 0.7 s of real time, or at
// the first key, click or touch, the main menu opens (by build index, with no loading screen:
// the service container does not exist yet). The clip is opened after the splash's first frame,
// so a key already down at launch goes straight to the menu without loading the video decoder.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoPlayer.h"

namespace game {

class SplashScene : public engine::Component {
public:
    static constexpr float ExtraSeconds = 0.7f;
    static constexpr int MainMenuBuildIndex = 1;

    // Set in the scene.
    engine::Ref<engine::VideoPlayer> vp;
    std::string clip;

    void OnStart() override { StartRoutine(OpenMainMenuAfterClip()); }
    void OnFrame() override;

private:
    engine::Routine OpenMainMenuAfterClip();
    void OpenMainMenu();
    bool _leaving = false;
};

}  // namespace game
