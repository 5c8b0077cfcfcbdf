#pragma once
// Base of the UI's components: reach to the rectangle, the canvas and the opacity groups above.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

class UIBehaviour : public Component {
public:
    // The RectTransform beside this component, added on first use if the object has none.
    RectTransform& rectTransform() const;
    // The root canvas this component draws on, or nullptr outside any canvas.
    Canvas* canvas() const;
    // False when an opacity group above says its content is not interactable.
    bool GroupsAllowInteraction() const;
};

}  // namespace engine
