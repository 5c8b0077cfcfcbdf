#pragma once
// A hold-to-act button of the mover: pressed from the moment a finger goes down on it until that
// finger lifts (anywhere) or the button goes away; also while its key is held, or while its pad
// stick or trigger is pushed past half way in its direction.
#include "engine/core/Component.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/PointerHandlers.h"

namespace game::cheats {

class CheatsInputButton : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    // Set in the template; None and Count: no key, no pad axis. Pads report y down.
    engine::KeyCode _key = engine::KeyCode::None;
    engine::GamepadAxis _padAxis = engine::GamepadAxis::Count;
    float _padSign = 1.0f;

    bool IsPress() const {
        if (_pointers > 0) return true;
        if (_key != engine::KeyCode::None && engine::Input::GetKey(_key)) return true;
        return _padAxis != engine::GamepadAxis::Count && engine::Input::GetGamepadAxis(_padAxis) * _padSign > 0.5f;
    }

    void OnPointerDown(const engine::PointerEventData& event) override { ++_pointers; }
    void OnPointerUp(const engine::PointerEventData& event) override {
        if (_pointers > 0) --_pointers;
    }
    void OnDisable() override { _pointers = 0; }

private:
    int _pointers = 0;
};

}  // namespace game::cheats
