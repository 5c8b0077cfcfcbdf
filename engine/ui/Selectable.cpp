#include "engine/ui/Selectable.h"

#include "engine/core/Presentation.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    if (!value) _pressCount = 0;
    RefreshLook();
}

void Selectable::OnStart() {
    if (!targetGraphic) targetGraphic.Reset(GetComponent<Graphic>());
    // The sprite is remembered before RefreshLook can swap it; otherwise there would be nothing to
    // return to.
    if (auto* image = dynamic_cast<Image*>(targetGraphic.Get())) _normalSprite = image->sprite;
    RefreshLook();
}

void Selectable::OnPointerDown(const PointerEventData& event) {
    if (!IsInteractable()) return;
    // The count rises before Pressed runs, so overrides already see IsPressed as true.
    ++_pressCount;
    RefreshLook();
    Pressed(event);
}

void Selectable::OnPointerUp(const PointerEventData& event) {
    if (_pressCount == 0) return;   // pressed while not interactable, or reset since
    --_pressCount;
    RefreshLook();
    Released(event);
}

void Selectable::OnLateFrame() {
    if (Presentation::watched()) RefreshLook();
}

void Selectable::OnDisable() {
    _pressCount = 0;
    RefreshLook();
}

void Selectable::RefreshLook() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    const bool usable = IsInteractable();
    graphic->stateTint = !usable ? disabledTint : IsPressed() ? pressedTint : normalTint;
    if (auto* image = dynamic_cast<Image*>(graphic)) {
        if (!_normalSprite && !pressedSprite && !disabledSprite) return;
        if (!usable && disabledSprite) image->sprite = disabledSprite;
        else if (IsPressed() && pressedSprite) image->sprite = pressedSprite;
        else if (_normalSprite) image->sprite = _normalSprite;
    }
}

}  // namespace engine
