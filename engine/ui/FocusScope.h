#pragma once
// Marks a panel (a screen, a popup, a dialog) whose buttons the keyboard and the gamepad walk.
// The focus only moves among the controls of the panel shown last; when a panel shows, the focus
// goes to its start control (where the player most likely wants to go), and when it comes back
// to the front after another panel closed, to the control that had the focus before.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/FocusSearch.h"

namespace engine {

class Selectable;

class FocusScope : public Component {
public:
    // The first of these that can take the focus starts with it...
    std::vector<Ref<Selectable>> startFocus;
    // ...unless this is set and names one (the level list starts on its furthest open level).
    std::function<Selectable*()> pickStart;
    // A move the panel handles itself before the focus moves by the layout (the garage turns
    // left and right into browsing its bikes). Returns true when it handled the move.
    std::function<bool(FocusDirection direction, Selectable* focused)> onMove;

    // The control that had the focus while this panel was in front.
    Ref<Selectable> lastFocus;
    // Order in which scopes came to the front; the highest shown one has the focus.
    long shownOrder() const { return _shownOrder; }

    void OnEnable() override;

private:
    long _shownOrder = 0;
};

}  // namespace engine
