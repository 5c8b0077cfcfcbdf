#pragma once
// Base of the controls a finger works: an interactable switch (also off when an opacity group
// above says so) and the look of the target graphic: normal, pressed and disabled tints, and
// optional pressed and disabled sprites.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {

class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    Ref<Graphic> targetGraphic;
    glm::vec4 normalTint{1.0f};
    glm::vec4 pressedTint{0.78f, 0.78f, 0.80f, 1.0f};
    glm::vec4 disabledTint{0.75f, 0.75f, 0.75f, 0.5f};
    SpriteRef pressedSprite;    // optional sprite swaps for an Image target
    SpriteRef disabledSprite;
    // Neighbours for the keyboard and the gamepad where the layout alone would mislead; unset
    // ones (and ones that cannot take the focus now) are found from where things are on screen.
    // Left and right are the sides of the left-to-right layout: while the layout is mirrored
    // (FocusNavigator::SetRightToLeft) they swap with it.
    Ref<Selectable> navigateUp, navigateDown, navigateLeft, navigateRight;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool IsInteractable() const { return _interactable && GroupsAllowInteraction(); }
    // Held by at least one pointer.
    bool IsPressed() const { return _pressCount > 0; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnStart() override;
    void OnLateFrame() override;   // keeps the look in step with groups switching interactability
    void OnDisable() override;

protected:
    // Called when a pointer presses or releases this control while it is interactable.
    virtual void Pressed(const PointerEventData& event) {}
    virtual void Released(const PointerEventData& event) {}
    void RefreshLook();

private:
    bool _interactable = true;
    int _pressCount = 0;
    SpriteRef _normalSprite;
};

}  // namespace engine
