/*
 * Turns a press of the back key into OnClickBack and offers helpers to test, show and hide groups
 * of windows, skipping empty references.
 */
#include "game/menu/BaseMobileInput.h"

#include "engine/input/Input.h"

namespace game {

void BaseMobileInput::OnFrame() {
    if (engine::Input::backKeyDown()) OnClickBack();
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
