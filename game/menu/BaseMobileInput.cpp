#include "game/menu/BaseMobileInput.h"

#include "engine/input/Input.h"
#include "engine/ui/FocusNavigator.h"
#include "game/persistence/ControlBindings.h"

namespace game {

void BaseMobileInput::OnFrame() {
    const auto& navigator = engine::FocusNavigator::Get();
    // A rebinding screen waiting for a key has the keys to itself (Escape cancels there).
    if (navigator.suspended()) return;
    // The pad's B is the back key while a panel has the focus (while riding it brakes); the
    // action table adds its own keys and the pad's Start.
    if (engine::Input::backKeyDown() || engine::Input::GetActionDown(GameActions::Back) || navigator.backRequested())
        OnClickBack();
}

// A window that is active under a hidden parent does not count, and an empty list gives false.
bool BaseMobileInput::IsEnable(std::span<const WindowRef> objects) {
    for (const auto& object : objects)
        if (object && object->activeInHierarchy()) return true;
    return false;
}

void BaseMobileInput::Enable(std::span<const WindowRef> objects) {
    for (const auto& object : objects)
        if (object) object->SetActive(true);
}

void BaseMobileInput::Disable(std::span<const WindowRef> objects) {
    for (const auto& object : objects)
        if (object) object->SetActive(false);
}

}  // namespace game
