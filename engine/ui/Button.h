#pragma once
// A button: onClick when a finger lifts over it after pressing it; onPress and onRelease for
// hold buttons (throttle, brake, lean), once per pointer, so two fingers on two buttons hold both.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    Event<> onPress;     // a pointer went down on it
    Event<> onRelease;   // that pointer lifted (anywhere) or was cancelled

    void OnPointerClick(const PointerEventData& event) override;
    // Clicks it from code (tests, keyboard shortcuts), if interactable.
    void Click();

protected:
    void Pressed(const PointerEventData& event) override { onPress.Raise(); }
    void Released(const PointerEventData& event) override { onRelease.Raise(); }
};

}  // namespace engine
