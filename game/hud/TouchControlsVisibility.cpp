#include "game/hud/TouchControlsVisibility.h"

#include "engine/core/SceneObject.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/hud/GUIManager.h"
#include "game/persistence/ControlBindings.h"

namespace game {

bool TouchControlsVisibility::TouchPlayer() {
    switch (engine::Input::lastInputKind()) {
        case engine::InputKind::Keyboard:
        case engine::InputKind::Gamepad: return false;
        default: return true;   // touch, the mouse (one finger on the buttons), or nothing yet
    }
}

void TouchControlsVisibility::OnStart() { Apply(TouchPlayer()); }

void TouchControlsVisibility::Apply(bool touch) {
    _shown = touch;
    // Hidden, not removed: a finger that lands on a hidden pedal still works it, and brings the
    // panel back at the end of the frame.
    for (auto& group : TouchPanels)
        if (group) group->alpha = touch ? 1.0f : 0.0f;
    // Hidden buttons never hear their release: let go of whatever they held.
    if (!touch && Hud) {
        Hud->OnThrottleHold(false);
        Hud->OnBrakeHold(false);
        Hud->OnLeftHold(false);
        Hud->OnRightHold(false);
    }
}

void TouchControlsVisibility::OnLateFrame() {
    const bool touch = TouchPlayer();
    if (int(touch) != _shown) Apply(touch);
    const bool usable = StuckButton && StuckButton->IsInteractable();
    // Keys and pads: the unstick button appears only while it does something, with its key.
    if (StuckGroup) {
        const bool show = touch || usable;
        StuckGroup->alpha = show ? 1.0f : 0.0f;
        StuckGroup->blocksRaycasts = show;
    }
    const bool hint = !touch && usable;
    if (StuckKeyHint && StuckKeyHint->activeSelf() != hint) StuckKeyHint->SetActive(hint);
    if (hint && StuckKeyText) {
        const auto& slots = engine::ActionMap::Get().Bindings(GameActions::Unstick);
        const bool pad = engine::Input::lastInputKind() == engine::InputKind::Gamepad;
        // The pad button for a pad player, else the first key the player gave it.
        std::string name = "-";
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            const bool padSlot = slot == ControlBindings::PadSlot;
            if (padSlot == pad && !slots[slot].empty()) {
                name = slots[slot].DisplayName();
                break;
            }
        }
        if (StuckKeyText->text() != name) StuckKeyText->SetText(name);
    }
}

}  // namespace game
