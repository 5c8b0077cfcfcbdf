#include "game/level/LevelShortcuts.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "game/level/GameManager.h"
#include "game/persistence/ControlBindings.h"

namespace game {

namespace {

bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeInHierarchy(); }

bool Riding(const GameManager& m) {
    return Shown(m.GameplayGUI) && !Shown(m.PauseHUD) && !m.IsVicotory() && !m.IsFail();
}

}  // namespace

void LevelShortcuts::OnFrame() {
    GameManager* manager = GameManager::Agent.Get();
    // A rebinding screen waiting for a key has the keys to itself.
    if (!manager || engine::FocusNavigator::Get().suspended()) return;
    if (engine::Input::gamepadRemovedThisFrame() && Riding(*manager)) manager->OnPause();
    // One restart per press: the scene goes at the end of this frame.
    if (!_restarting && engine::Input::GetActionDown(GameActions::Retry)) {
        _restarting = true;
        manager->OnRestart();
        return;
    }
    if (engine::Input::GetActionDown(GameActions::Unstick)) {
        engine::Button* unstick = StuckButton.Get();
        if (unstick && unstick->isActiveAndEnabled() && unstick->IsInteractable()) unstick->Click();
    }
}

}  // namespace game
