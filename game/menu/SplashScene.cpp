#include "game/menu/SplashScene.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

namespace game {

void SplashScene::OnFrame() {
    using engine::Input;
    // Any key, pad button, click or touch skips the intro.
    if (Input::anyKeyDown() || Input::anyJoystickButtonDown() || Input::GetMouseButtonDown(0) || Input::touchCount() > 0)
        OpenMainMenu();
}

engine::Routine SplashScene::OpenMainMenuAfterClip() {
    co_await engine::NextFrame{};
    float clipSeconds = 0.0f;
    if (vp) {
        vp->SetUrl(clip);
        vp->Play();
        clipSeconds = static_cast<float>(vp->length());
    }
    co_await engine::WaitRealSeconds{clipSeconds + ExtraSeconds};
    OpenMainMenu();
}

void SplashScene::OpenMainMenu() {
    // A skip and the timer may meet in one frame; the menu opens once.
    if (_leaving) return;
    _leaving = true;
    engine::SceneManager::LoadScene(MainMenuBuildIndex);
}

}  // namespace game
