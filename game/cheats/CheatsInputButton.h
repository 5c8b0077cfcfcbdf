#pragma once
// A hold-to-act button of the mover: pressed from the moment a finger goes down on it until that
// finger lifts (anywhere) or the button goes away.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game::cheats {

class CheatsInputButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    bool IsPress() const { return _pointers > 0; }

    void OnPointerDown(const engine::PointerEventData& event) override { ++_pointers; }
    void OnPointerUp(const engine::PointerEventData& event) override {
        if (_pointers > 0) --_pointers;
    }
    void OnDisable() override { _pointers = 0; }

private:
    int _pointers = 0;
};

}  // namespace game::cheats
