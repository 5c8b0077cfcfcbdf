#include "game/menu/BaseMobileInput.h"

#include "engine/input/Input.h"
#include "engine/ui/FocusNavigator.h"

namespace game {

void BaseMobileInput::OnFrame() {
    // The pad's B is the back key while a panel has the focus (while riding it brakes).
    if (engine::Input::backKeyDown() || engine::FocusNavigator::Get().backRequested()) OnClickBack();
}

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
