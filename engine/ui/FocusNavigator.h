#pragma once
// Keyboard and gamepad use of the UI. Each frame, right after input, it works out the panel in
// front (the FocusScope shown last), which of its controls can take the focus (shown,
// interactable and not covered by anything on top), and moves the focus:
//   arrows, WASD, the d-pad and the left stick: to the nearest control that way (held: repeats);
//   Tab / Shift+Tab: through the controls in reading order;
//   Return, keypad Enter, Space, pad A: press the focused button;
//   left/right on a focused slider: change its value by a tenth;
//   the mouse: the focus follows where it hovers;
//   the wheel and Page Up/Down: scroll the list under the focus.
// The focus ring is drawn around the focused control (see FocusRing.h) unless the player is
// using touch. Pad B reads as the back key while a panel is in front; while riding it is the
// bike's brake, so it is left alone then.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/FocusSearch.h"

namespace engine {

class Canvas;
class FocusScope;
class ScrollRect;
class Selectable;

class FocusNavigator {
public:
    static constexpr float kRepeatDelay = 0.42f;     // held direction: first repeat after this...
    static constexpr float kRepeatInterval = 0.12f;  // ...then one move per this, real seconds
    static constexpr float kStickThreshold = 0.5f;

    static FocusNavigator& Get();
    // Hooks the per-frame update into the runtime (idempotent; part of the UI's installation).
    static void EnsureInstalled();
    static void Reset();

    // Runs one frame's navigation (the runtime calls it; tests may call it after CommitFrame).
    void Update(float realDelta);

    Selectable* focused() const { return _focus.Get(); }
    // Gives the focus to `target` if it can take it now; false otherwise.
    bool Focus(Selectable* target);
    // The panel in front, or nullptr (in play, with no popup, nothing has the focus).
    FocusScope* activeScope() const;
    // Controls of the panel in front that can take the focus, in no particular order.
    std::vector<Selectable*> Candidates() const;
    bool CanTakeFocus(const Selectable& selectable) const;

    // Moves and presses as the keys would (for tests and shortcuts).
    bool Move(FocusDirection direction);
    bool Step(int step);
    bool PressFocused();

    // The pad's B went down this frame while a panel was in front: read as the back key.
    bool backRequested() const { return _backRequested; }
    // While suspended (a rebinding screen waiting for a key) keys and pad do nothing here.
    void SetSuspended(bool suspended) { _suspended = suspended; }
    bool suspended() const { return _suspended; }
    // Tab order runs right to left (the layout is mirrored for the language).
    void SetRightToLeft(bool rightToLeft) { _rightToLeft = rightToLeft; }

    // Whether the ring shows now and where (canvas units of `canvas`).
    bool RingVisible() const;

private:
    FocusNavigator() = default;
    void FollowScope();
    void FollowMouse();
    void HandleKeys(float realDelta);
    std::optional<FocusDirection> HeldDirection() const;
    std::optional<FocusDirection> PressedDirection() const;
    bool NudgeSlider(FocusDirection direction);
    void ScrollWithWheelAndPages();
    void KeepFocusInView();
    Selectable* StartOf(FocusScope& scope) const;

    Ref<Selectable> _focus;
    Ref<FocusScope> _scope;
    std::optional<FocusDirection> _held;
    float _repeatIn = 0.0f;
    int _scrollFrames = 0;
    bool _backRequested = false;
    bool _suspended = false;
    bool _rightToLeft = false;
    bool _mouseSeen = false;
    glm::vec2 _lastMouse{0.0f};
};

// The scroll view whose content holds `selectable`, if any.
ScrollRect* EnclosingScrollRect(const Selectable& selectable);

}  // namespace engine
