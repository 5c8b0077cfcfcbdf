#include "engine/ui/FocusScope.h"

#include "engine/ui/Selectable.h"

namespace engine {

namespace {
long NextShownOrder() {
    static long counter = 0;
    return ++counter;
}
}  // namespace

void FocusScope::OnEnable() {
    // A panel shown again starts over at its start control.
    lastFocus.Reset();
    _shownOrder = NextShownOrder();
}

}  // namespace engine
