/*
 * Pointer and code clicks share one check: onClick is raised only while active, enabled and
 * interactable.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& event) { Click(); }

void Button::Click() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

}  // namespace engine
