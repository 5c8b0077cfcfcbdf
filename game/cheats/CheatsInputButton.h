#pragma once
// A hold-to-act button of the mover: pressed from the moment a finger goes down on it until that
// finger lifts (anywhere) or the button goes away, and, for a keyboard, while its key is held.
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/PointerHandlers.h"

namespace game::cheats {

class CheatsInputButton : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    // Set in the template; None: no key.
    engine::KeyCode _key = engine::KeyCode::None;

    bool IsPress() const { return _pointers > 0 || (_key != engine::KeyCode::None && engine::Input::GetKey(_key)); }

    void OnPointerDown(const engine::PointerEventData& event) override { ++_pointers; }
    void OnPointerUp(const engine::PointerEventData& event) override {
        if (_pointers > 0) --_pointers;
    }
    void OnDisable() override { _pointers = 0; }

private:
    int _pointers = 0;
};

}  // namespace game::cheats
