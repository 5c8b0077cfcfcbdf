#include "engine/ui/UIBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

RectTransform& UIBehaviour::rectTransform() const {
    if (auto* rect = gameObject().GetComponent<RectTransform>()) return *rect;
    return gameObject().AddComponent<RectTransform>();
}

Canvas* UIBehaviour::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

bool UIBehaviour::GroupsAllowInteraction() const {
    auto closed = [](const CanvasGroup& group) { return group.enabled() && !group.interactable; };
    for (const Transform* t = &transform(); t; t = t->parent())
        if (t->gameObject().AnyComponent<CanvasGroup>(closed)) return false;
    return true;
}

}  // namespace engine
