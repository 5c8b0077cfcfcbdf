#include "game/cheats/CheatLanguageButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::cheats {

void CheatLanguageButton::Construct(const std::string& header, std::function<void()> onClick) {
    if (HeaderText) HeaderText->SetText(header);
    _onClick = std::move(onClick);
}

void CheatLanguageButton::OnStart() {
    // Keyboard and gamepad activate the button with a click; a finger acts on the way down.
    if (engine::Button* button = _button.Get()) button->onClick.Subscribe(this, &CheatLanguageButton::Act);
}

void CheatLanguageButton::OnPointerDown(const engine::PointerEventData& event) {
    Act();
}

// Once: the finger that pressed also lifts over the button, which must not switch again.
void CheatLanguageButton::Act() {
    if (!_onClick) return;
    auto onClick = std::move(_onClick);
    _onClick = nullptr;
    onClick();
}

}  // namespace game::cheats
