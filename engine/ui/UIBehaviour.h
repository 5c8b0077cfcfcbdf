#pragma once
// Base of the UI's components: reach to the rectangle, the canvas and the opacity groups above.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class CanvasGroup;

class UIBehaviour : public Component {
public:
    // The RectTransform beside this component, added on first use if the object has none.
    RectTransform& rectTransform() const;
    // The root canvas this component draws on, or nullptr outside any canvas.
    Canvas* canvas() const;
    // False when an opacity group above says its content is not interactable.
    bool GroupsAllowInteraction() const;

private:
    // The opacity groups on this object and above, as found when neither the hierarchy above nor
    // any object's components had changed since (see the stamps).
    mutable std::vector<Ref<CanvasGroup>> _groups;
    mutable std::uint64_t _groupsTransformStamp = 0;
    mutable std::uint64_t _groupsComponentStamp = 0;
};

}  // namespace engine
